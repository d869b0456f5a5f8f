// The money of a receipt passed on at once to the owners of each listed lease: a transfer entry
// per owner or co-owner (journal 41) with "Viré à " on the tenant, the management-fee invoice on
// the amounts remitted with its CRPCEN contribution, and in rent management the rental-insurance
// premiums on collections. Reminder fees and lines of no family stay on the tenant account.
#pragma once

#include "rents/collection/allocation/allocationgrid.h"
#include "rents/collection/posting/collectioncontext.h"

namespace kvb::rents {

// The lease with its key and number (NOBAIL), in the grid's order of lines.
void RemitLease(CollectionContext& context, const AllocationGrid& grid, qint32 leaseKey, const QString& noBail);

// The insurance label's base: the insured base in the amount format, or for kind 3 the rent, the
// charges and the duties collected, "(rent+charges+duties)" in plain numbers, whichever are insured.
QString CollectionInsuranceBase(int kind, double base, double rent, double charges, double duties);

} // namespace kvb::rents
