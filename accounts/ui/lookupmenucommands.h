// The "Consultation" entries of the account search and the journals: "Consulter un compte..." (F2)
// "Journaux..." (F11) and "Recherche d'écritures...".
#pragma once

#include "core/commands/menucommands.h"

namespace kvb::accounts {

void RegisterLookupMenuCommands(MenuCommands& commands);
// "Consulter un compte...": the account search, then the account's window on its entries (or a
// new account when the search asked one).
void ConsulterCompte();

} // namespace kvb::accounts
