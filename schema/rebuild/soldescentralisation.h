// The centralisation of every posted entry line at once, for the balance rebuild. The totals of
// the collective accounts and journals, the reopening of closed accounts and the offset of lines
// posted on a centralisation account go through grouped SQL statements; what depends on the
// order of the lines (the running totals each line carries, the centralisation lines numbered in
// the order they are first reached, the last line and last movement of each account) comes from
// one ordered read of the posted lines.
#pragma once

#include <functional>

namespace kvb {

// Expects a reset centralisation: no centralisation line (NOECR 0), the totals of the CPT rows of
// TYPE other than 0 at 0, SLDCENTRA empty. Gives the share done (0 to 1) to progress between its
// stages. Errors go to the caller; the caller holds the transaction.
void CentraliseAllPostedLines(const std::function<void(double)>& progress);

} // namespace kvb
