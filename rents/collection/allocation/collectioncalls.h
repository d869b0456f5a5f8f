// The called items written back from the allocation grid as a receipt is posted, before any
// entry line: amounts changed in the grid, lines moved (rents only), lines added by the user and
// lines removed meanwhile by another workstation are brought into APPELS (APPELSFERM), so that
// every receipt line refers to a call line that exists. In rent management the lease also
// records the allowance share of the receipt and the reminder level, and, once the receipt's
// entry lines are written, what each lease still has due. Runs inside the posting's transaction.
#pragma once

#include "rents/collection/allocation/allocationgrid.h"

#include <vector>

namespace kvb::rents {

struct CalledItemsChoice {
    double amount = 0;     // the receipt's amount
    int reminderLevel = 0; // ComboNiv
};

// Each listed lease in order; the NUM of each call line created goes into the grid's line.
void UpdateCalledItems(AllocationGrid& grid, const std::vector<qint32>& leaseKeys, const CalledItemsChoice& choice);
// After the receipt's entry lines: each rent lease's TOTECH becomes its own remainder, so that the
// due-notice list and the search by amount see each lease as it stands and an excess paid on the
// account (counted by the tenant's balance) is not taken off a lease a second time.
void StoreLeasesDue(const AllocationGrid& grid, const std::vector<qint32>& leaseKeys);

} // namespace kvb::rents
