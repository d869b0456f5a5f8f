// The two counters of the transfer slip among the numbered parameters: the last remittance
// reference and the advance remittance counter. Both only grow.
#pragma once

#include "core/records/prefs/prefnames.h"

namespace kvb::transferpref {

// They stay out of the shared list of names so that adding them rebuilds only this folder.
inline constexpr Pref NumeroReferenceVirement = static_cast<Pref>(151);   // "N° de référence virement"
inline constexpr Pref NumeroRemiseSaisieDAvance = static_cast<Pref>(163); // "N° de remise saisie d'avance"

} // namespace kvb::transferpref
