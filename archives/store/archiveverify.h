// The verification of the account archive against the open year: the archived lines of each
// auxiliary account, up to the reopening date, must add up to its opening entry. A rent or
// farm-lease account that does not is repaired by losing its archived lines; any other mismatch
// rebuilds the archive and checks again.
#pragma once

namespace kvb {

// True when no mismatch is left; parameter 313 records the outcome. The archive stays open in the
// program-wide handle, which the caller closes.
bool VerifArchive();

} // namespace kvb
