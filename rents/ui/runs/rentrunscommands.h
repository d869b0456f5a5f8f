// The rent menu's periodic runs: "Liste des prélèvements..." (the period question, with its SEPA
// box when a creditor identifier is set), "Relance des impayés..." of the rent and farm-lease
// menus, "Relance des justificatifs...", and the reminder run offered at the opening of a year.
#pragma once

#include "core/commands/menucommands.h"

namespace kvb::rents {

enum class MenuLoyerRunItem {
    ListeDesPrelevements = 9,
    RelanceDesImpayes = 25,
    RelanceDesJustificatifs = 26,
};
inline constexpr int MenuFermRelanceDesImpayes = 33;

void RegisterRentRunCommands(MenuCommands& commands);

// The reminder run as the menus start it: the minimum asked, then the dialog while it asks to be
// shown again. kind 1 rents, 2 farm leases.
void RunUnpaidReminders(int kind);

} // namespace kvb::rents
