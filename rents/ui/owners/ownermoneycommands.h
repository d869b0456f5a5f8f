// The menu entries of the owners' money: "Calcul des honoraires de gestion..." of the fee menu,
// and of the rent menu "Calcul des assurances...", "Récapitulatif trimestriel des assurances...",
// "Récapitulatif annuel des assurances...", the PASS-GRL schedule's submenu, "Reçus de chèques avec
// délai de reversement...", "Baux arrivant à expiration..." and "Relevés cumulatifs des
// propriétaires...".
#pragma once

#include "core/commands/menucommands.h"

#include <functional>

namespace kvb::rents {

// wentToDraft: the entry draft offered before the insurance run (AlertBrouillard with the entry
// name), True when the user went to the entry window instead.
void RegisterOwnerMoneyCommands(MenuCommands& commands, std::function<bool(const QString& entryName)> wentToDraft = {});

// "Baux arrivant à expiration..." of the rent menu (gestion 1) or of the farm menu (2, without the
// kinds of lease; farmLeaseOpener opens a farm lease double-clicked in the list).
void OpenExpiringLeases(int gestion, std::function<void(qint32)> farmLeaseOpener = {});

// "Calcul des assurances..." of the rent menu (technical from the rent parameters' "Calcul..."),
// after its refusals (the right, the daily closing elsewhere, the switch-over, the rent program's
// date, the entry draft): the insurance window, shown when it lists something, else unloaded,
// the workstation marked as in entry meanwhile.
void OpenInsuranceRun(bool technical);

} // namespace kvb::rents
