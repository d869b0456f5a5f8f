// The analytic extraction's printed report: over the period last asked, the entry lines of each
// analytic code with debit, credit and running balance, sub-totals at the foot of a page carried
// to the head of the next, and a total per code.
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

// With the print dialog and its own job; nothing when the dialog is cancelled, the user stops,
// or no line of the period carries a code.
void PrintExtractionAnalytique();

// The pages drawn into the open job; -1 when the user stopped.
int DrawExtractionAnalytique(const QString& from, const QString& to, platform::db::Database database = {});

} // namespace kvb
