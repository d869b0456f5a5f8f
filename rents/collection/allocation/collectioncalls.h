// The called items written back from the allocation grid as a receipt is posted, before any
// entry line: amounts changed in the grid, lines moved (rents only), lines added by the user and
// lines removed meanwhile by another workstation are brought into APPELS (APPELSFERM), so that
// every receipt line refers to a call line that exists. In rent management the lease also
// records what is still due, the allowance share of the receipt and the reminder level. Runs
// inside the posting's transaction.
#pragma once

#include "rents/collection/allocation/allocationgrid.h"

#include <vector>

namespace kvb::rents {

struct CalledItemsChoice {
    double amount = 0;     // the receipt's amount
    int reminderLevel = 0; // ComboNiv
};

// A lease's own amount still due once the receipt is counted: its lines' "Appel" less their
// "Déjà reçu" and "Ce reçu", rounded.
double LeaseDueAfterReceipt(const AllocationGrid& grid, qint32 leaseKey);

// Each listed lease in order; the NUM of each call line created goes into the grid's line.
void UpdateCalledItems(AllocationGrid& grid, const std::vector<qint32>& leaseKeys, const CalledItemsChoice& choice);

} // namespace kvb::rents
