// The purge of finished fee notes that nothing depends on any more, with their lines and
// participation rows; used by the annual closing (every finished note) and by an upgrade step on
// a closed-year copy (only the fellow-notary participation notes, "NOT2" and "ACCNOT2").
#pragma once

namespace kvb {

// notTwoOnly: the "Mise à jour" mode limited to the NOT2 and ACCNOT2 notes; else the full purge
// ("Suppression des taxes"). Each note is deleted with its lines and participations in one
// transaction; a failure goes to the caller and leaves that note whole.
void PurgeTaxesTerminees(bool notTwoOnly);

} // namespace kvb
