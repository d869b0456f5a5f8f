// The due-notice run: each lease whose next call date has come (or one lease) moved to its next
// rent period, one transaction a lease, under lock-file record 10.
#pragma once

#include "platform/db/files/database.h"

#include <QDate>
#include <QHash>
#include <functional>

namespace kvb {

// What was paid on each call line of a lease: the entries of its tenant account pointing to the
// line, those of the other currency converted at the counter-value rate once the office has
// switched to the euro. One grouped query.
QHash<qint32, double> CallLinesPaid(platform::db::Database db, qint32 leaseNum, qint32 tenant);
// The same for the call lines of every lease, in one grouped query.
QHash<qint32, double> AllCallLinesPaid(platform::db::Database db);
// The same for the call lines the lease's receipt lines (QUITTANCES.NUMAPPELS) settle, whether
// the call still holds them or not.
QHash<qint32, double> ReceiptLinesPaid(platform::db::Database db, qint32 leaseNum, qint32 tenant);

// What the run asks of its caller.
struct DueNoticeHooks {
    // Another workstation runs the notices: True to try again (OK), False to quit (Cancel).
    std::function<bool()> otherPostBusy;
    // After a run over all leases with the offer: the indexation proposed.
    std::function<void()> offerIndexation;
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
