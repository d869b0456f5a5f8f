// The monthly REAL parcels of the accounting date's month and after are dropped whenever the
// date may change, so that the parcels are built again from the entries of the day that follows.
#pragma once

namespace kvb {

// PurgeColisRealFromMonth: deletes the COLISREAL rows dated after the last day of the month
// before the accounting date's month (parameter 2). An accounting date that is not a date
// deletes nothing.
void PurgeColisRealFromMonth();

} // namespace kvb
