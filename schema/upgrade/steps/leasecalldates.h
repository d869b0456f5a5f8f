// The call date after the current one of every lease, as the rent calendar gives it, with the
// next revision date: set when the leases first store them.
#pragma once

#include <QtGlobal>

namespace kvb {

// DTNEXTINDEX of every lease from its revision date, then DTNEXTAPPEL the call date after the day
// that follows DTAPPEL, where that gives one that differs from the stored date. A lease whose
// periodicity gives no months keeps its DTNEXTAPPEL and is logged under step.
void SetLeasesNextDates(qint32 step);

} // namespace kvb
