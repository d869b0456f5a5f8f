// The warning, at each opening of an accounting year 2018, that the interest-levy rates look
// stale. Nothing is changed.
#pragma once

namespace kvb {

// Warns when the compulsory levy rate (parameter 381) is not 12.8 or the social levy rate
// (parameter 384) is not 17.2, for an office that levies them itself: parameter 104 at 0, not in
// the CFP area, neither a chamber nor a CRN database, and the rent-management link off.
// Reloads the program-wide settings first.
void VerifTauxPrelev();

} // namespace kvb
