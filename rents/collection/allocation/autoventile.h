// The automatic allocation of a receipt over the allocation grid (AutoVentile): the tenant's
// earlier excess first, then lease fees and deposit, the items month by month (earlier years
// first), household-waste tax and reminder fees; farm leases by code keys. What is left goes to
// the account line. Nothing is written to the database.
#pragma once

#include "rents/collection/allocation/allocationgrid.h"

namespace kvb::rents {

struct AllocationOrder {
    int accountingYear = 0; // the last four characters of parameter 2
    bool rentFirst = false; // ImputerLoyerDabord: rent before charges
};

// The year of an item: the leading number of the last four characters of its label, blanks
// ignored, 0 when they do not begin with a digit.
int ItemYear(const QString& lib);

// Spreads the typed amount (a number, possibly ending with the other-currency letter) over the
// lines, starting from a cleared allocation.
void AutoVentile(AllocationGrid& grid, const QString& amountText, const AllocationOrder& order);

} // namespace kvb::rents
