// The centralisation of every posted entry line at once, for the balance rebuild. The posted lines
// are copied once, in their order, into a work table; the totals of the collective accounts and
// journals and the reopening of closed accounts are grouped statements over it; one walk over it
// gives the running totals each line carries (written only where they change), the centralisation
// lines, SLDCENTRA and the last movement of each account.
#pragma once

#include <functional>

namespace kvb {

// Expects a reset centralisation: no centralisation line (NOECR 0), the totals of the CPT rows of
// TYPE other than 0 at 0, SLDCENTRA empty. Gives the share done (0 to 1) to progress between its
// stages. Errors go to the caller; the caller holds the transaction.
void CentraliseAllPostedLines(const std::function<void(double)>& progress);

} // namespace kvb
