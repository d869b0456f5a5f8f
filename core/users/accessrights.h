// Who may open what: the access check every restricted feature asks before it opens, and the
// EDI rights of the logged user. Both read the current user (currentuser.h).
#pragma once

namespace kvb {

// Numbers of the restricted functions.
namespace accessfn {
constexpr int SaisieEcritures = 1;
constexpr int ComptesGeneraux = 2;
constexpr int ClotureExercice = 3;
constexpr int ClotureJournaliere = 4;
constexpr int MotsDePasse = 5;
constexpr int ChequesRecus = 6;
constexpr int BordereauVirements = 7;
constexpr int ReportTaxes = 8;
constexpr int Parametres = 9;
constexpr int ValidationVirements = 10;
constexpr int DocumentsPreparatoires = 11;
constexpr int AvisOpere = 12;
constexpr int Rapprochement = 13;
constexpr int EncaissementLoyers = 14;
constexpr int ReversementLoyers = 15;
constexpr int CalculAssurances = 16;
constexpr int ModulesRestreints = 17;
constexpr int DonneesFiscales = 18;
constexpr int ClotureAffaire = 19;
} // namespace accessfn

// True when the current user may open function fn (the administrator's profile 99 always may,
// and so may anyone for a number without a rule). Otherwise shows "Vos droits d'accès
// n'autorisent pas l'accès …" in an error box titled "Attention" and answers False.
bool VerifDroitAcces(int fn);

// Kind 1 entering transfers (EDISAISIE), 2 entering bank details (EDIRIB), 3 validating
// transfers (EDIVALID); any other kind is refused.
bool HasEdiRight(int kind);

} // namespace kvb
