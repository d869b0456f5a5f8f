// What the annual closing removes of the rent and farm-lease data: the paid-up farm-lease calls
// of past invoicing periods (every closing), the rent leases ended long enough and paid up, then
// the tenants, owners, lots, buildings and farm leases that have left (new calendar year only).
#pragma once

#include <QDate>

namespace kvb {

class ScopedProgress;

// The calls and invoices of each farm-lease period paid within 0.01, with no payment awaiting
// cashing, and that the lease's cycle no longer keeps open.
void PurgeSettledFarmCalls(ScopedProgress& progress);

// The rent leases ended before the reopening date less parameter 336 months, with no call or
// nothing left due, with their calls and receipts.
void PurgeFinishedRentLeases(ScopedProgress& progress, const QDate& reopening);

// The owners' individual rows, tenants, vacant lots marked for deletion, owners, buildings,
// charge statements, finished farm leases, tax details, farm tenants and owners that have left.
void PurgeLeftLeaseRecords(ScopedProgress& progress);

} // namespace kvb
