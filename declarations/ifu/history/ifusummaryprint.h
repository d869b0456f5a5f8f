// The control statement of the interest received and the levies made in the chosen period,
// beneficiary by beneficiary: each line with its account, each beneficiary's totals, then the
// period's totals (by month for a year, on a page of its own).
#pragma once

#include "declarations/ifu/history/ifuhistory.h"

namespace kvb {

// The statement of the history's beneficiaries and lines in a new job, closed; kindText is the
// period kind as its list shows it ("Mensuelle", "Annuelle"). False when nothing was laid out
// or the progress window was stopped: the job is then not to be sent.
bool PrintIfuBeneficiarySummary(const IfuHistory& history, const QString& kindText);

// Command8 / Command9: the print dialog, the statement, then its output.
void RunIfuSummaryPrint(const IfuHistory& history, const QString& kindText);

} // namespace kvb
