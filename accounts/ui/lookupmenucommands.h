// The "Consultation" entries of the account search and the journals: "Consulter un compte..." (F2)
// "Journaux..." (F11) and "Recherche d'écritures...".
#pragma once

#include "core/commands/menucommands.h"

#include <functional>

namespace kvb::accounts {

void RegisterLookupMenuCommands(MenuCommands& commands);

// "Consulter un compte..." (F2): the account search, then the account window or a new account.
// With archives, the search offers "Archives..." (closed years kept by this program, the open
// database not being one of them) and runs archives on that answer.
void ConsulterCompte(const std::function<void()>& archives);

} // namespace kvb::accounts
