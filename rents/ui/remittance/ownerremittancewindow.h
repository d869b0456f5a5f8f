// The one-owner remittance window as the owners-to-remit list uses it: "Reverser..." opens it on
// the chosen owner and walks the list with "Précédent" and "Suivant"; the batch remittance loads
// each owner in it, hidden, and posts what it proposes.
#pragma once

namespace kvb::rents {

// Installed with the rent menus.
void InstallOwnerRemittanceWindow();

} // namespace kvb::rents
