// The printed calendar of the daily closings.
#pragma once

#include <QDate>

namespace kvb {

// Prints the closings from fromDate to toDate (simplifiedOnly: the days that stayed simplified).
// ownDialog: asks the print dialog, opens, closes and dispatches the job itself; otherwise the
// caller's open job receives the pages.
void PrintCalendrierClotures(const QDate& fromDate, const QDate& toDate, bool simplifiedOnly, bool ownDialog);

} // namespace kvb
