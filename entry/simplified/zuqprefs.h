// The parameters only the ZUQ edition reads, named after their descriptions in the catalogue as
// the program's other parameter names are.
#pragma once

#include "core/records/prefs/prefnames.h"

namespace kvb::zuqpref {

inline constexpr Pref CompteCrpcenClasse4 = Pref(29);   // "*** Compte CRPCEN en classe 4"
inline constexpr Pref CompteCrpcenClasse6 = Pref(30);   // "*** Compte CRPCEN en classe 6"
inline constexpr Pref PertesExceptionnelles = Pref(53); // "*** Pertes exceptionnelles"

} // namespace kvb::zuqpref
