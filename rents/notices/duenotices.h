// The due-notice run: each lease whose next call date has come (or one lease) moved to its next
// rent period, one transaction a lease, under lock-file record 10.
#pragma once

#include "platform/db/files/database.h"

#include <QDate>
#include <functional>

namespace kvb {

// What the run asks of its caller.
struct DueNoticeHooks {
    // Another workstation runs the notices: True to try again (OK), False to quit (Cancel).
    std::function<bool()> otherPostBusy;
    // After a run over all leases with the offer: the indexation proposed.
    std::function<void()> offerIndexation;
    // The main window's quit routine, run when the user gives up waiting (Cancel), whoever
    // started the run.
    std::function<void()> quit;
};

enum class DueNoticeOutcome {
    Done,
    DoneElsewhere, // another workstation was running them: nothing done here
    Quit,          // the user chose to quit while another workstation ran them
};

// GenereAvisEcheance: leaseNum 0 for every lease whose call is due (with a progress window and,
// with offer, the indexation offer), or that lease alone whatever its next call date.
DueNoticeOutcome GenereAvisEcheance(qint32 leaseNum, bool offer, const DueNoticeHooks& hooks = {});

} // namespace kvb
