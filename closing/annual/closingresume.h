// The annual closing from its reopened year to its end, run by the closing itself and, after a
// closing cut short, by the next opening of the year: each remaining stage commits with its
// stage in the year's journal, so a stage cut short is run again whole and a completed one is
// never run twice. A closing cut short before the year was reopened changed nothing but its
// journal: the opening says so and clears it.
#pragma once

#include "closing/annual/annualclosing.h"
#include "closing/annual/closingjournal.h"

#include <functional>

namespace kvb {

// From the journal's stage to the end: the archive given the closed year from its copy when its
// share of the carry-forward was not committed, the file compacted, the year tidied, the advance
// entries posted, the archive checked and the journal dropped; then the end message, the marker
// removed and the host's quit. A failure is said, leaves the journal for the next opening and
// quits too.
void FinishAnnualClosing(const AnnualClosingJournal& journal, const AnnualClosingHost& host, bool archiveCommitted);

// At the opening, once the year's parameters are readable and while no closing runs: a closing
// cut short before the reopening has its journal cleared and is said to have left the year as it
// was; a marker that no closing holds any more, with no closing to finish in this year, goes.
void SettleInterruptedClosing();

enum class InterruptedClosing {
    None,     // nothing to finish: the opening goes on
    Refused,  // a closing to finish that this user may not, or will not, finish now: the program ends
    Finished, // finished (or its failure said); the host's quit has run
};

// After the login: a closing to finish is offered to a user whom userMayClose allows (after its
// own refusal message otherwise), then finished once no other post runs.
InterruptedClosing ResumeInterruptedClosing(const AnnualClosingHost& host, const std::function<bool()>& userMayClose);

} // namespace kvb
