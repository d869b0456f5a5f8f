// The menu entries of the owners' money: "Calcul des honoraires de gestion..." of the fee menu,
// "Calcul des assurances..." and "Reçus de chèques avec délai de reversement..." of the rent menu.
#pragma once

#include "core/commands/menucommands.h"

namespace kvb::rents {

void RegisterOwnerMoneyCommands(MenuCommands& commands);

// The insurance window of the rent menu (technical from the rent parameters' "Calcul..."):
// shown when it lists something, else unloaded.
void OpenInsuranceRun(bool technical);

} // namespace kvb::rents
