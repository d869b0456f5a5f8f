// The short lists a closing print may add: the clients the day's entries left or made debtor or
// creditor, and the number of the last entry of each month of the year.
#pragma once

#include "closing/daily/closingrange.h"

namespace kvb {

class ClosingRun;

// Debtors when debtors is set, creditors when creditorsWanted (parameter 246 at 1); the page
// numbers run on from the first list into the second.
void PrintClosingClientLists(ClosingRun& run, const ClosingRange& range, bool debtors, bool creditorsWanted);

// One row per month of the accounting date's year that has posted lines.
void PrintClosingMonthNumbers(ClosingRun& run);

} // namespace kvb
