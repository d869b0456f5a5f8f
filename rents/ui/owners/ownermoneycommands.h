// The menu entries of the owners' money: "Calcul des honoraires de gestion..." of the fee menu,
// and of the rent menu "Calcul des assurances...", "Récapitulatif trimestriel des assurances...",
// "Récapitulatif annuel des assurances...", the PASS-GRL schedule's submenu, "Reçus de chèques avec
// délai de reversement...", "Baux arrivant à expiration..." and "Relevés cumulatifs des
// propriétaires...".
#pragma once

#include "core/commands/menucommands.h"

#include <functional>

namespace kvb::rents {

void RegisterOwnerMoneyCommands(MenuCommands& commands);

// "Baux arrivant à expiration..." of the rent menu (gestion 1) or of the farm menu (2, without the
// kinds of lease; farmLeaseOpener opens a farm lease double-clicked in the list).
void OpenExpiringLeases(int gestion, std::function<void(qint32)> farmLeaseOpener = {});

// The insurance window of the rent menu (technical from the rent parameters' "Calcul..."):
// shown when it lists something, else unloaded.
void OpenInsuranceRun(bool technical);

} // namespace kvb::rents
