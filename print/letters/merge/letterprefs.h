// The parameters the letters read that the parameter names do not list yet.
#pragma once

#include "core/records/prefs/prefnames.h"

namespace kvb::letterpref {

constexpr Pref BasDePage1 = Pref(19);                   // "BAS 1"
constexpr Pref BasDePage2 = Pref(20);                   // "BAS 2"
constexpr Pref BasDePage3 = Pref(21);                   // "BAS 3"
// 0: letters are printed without letterhead or footer.
constexpr Pref ImprimerCourriersSansEntete = Pref(67);  // "imprimer les courriers sans entête"
constexpr Pref EnteteEtPiedPersonnalise = Pref(148);    // "Entête et pied de page personnalisé"
constexpr Pref Signature1 = Pref(169);                  // "Signature 1"
constexpr Pref Signature2 = Pref(170);                  // "Signature 2"
constexpr Pref DossierCourriers = Pref(177);            // "Dossier courriers"

} // namespace kvb::letterpref
