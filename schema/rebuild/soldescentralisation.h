// The centralisation of every posted entry line at once, for the balance rebuild. One walk over the
// posted lines in their order gives the running totals each line carries (written back in one
// statement, only where they change), the totals of the collective accounts and journals, the
// reopening of closed accounts, the centralisation lines, SLDCENTRA and the last movement of each
// account.
#pragma once

#include <functional>

namespace kvb {

// Expects a reset centralisation: no centralisation line (NOECR 0), the totals of the CPT rows of
// TYPE other than 0 at 0, SLDCENTRA empty. Gives the share done (0 to 1) to progress between its
// stages. Errors go to the caller; the caller holds the transaction.
void CentraliseAllPostedLines(const std::function<void(double)>& progress);

} // namespace kvb
