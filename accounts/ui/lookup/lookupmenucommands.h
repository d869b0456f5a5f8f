// The "Consultation" entries of the account search and the journals: "Consulter un compte..." (F2)
// "Journaux..." (F11), "Recherche d'écritures..." and "Annuaire des tiers...".
#pragma once

#include "core/commands/menucommands.h"

#include <functional>

namespace kvb::accounts {

void RegisterLookupMenuCommands(MenuCommands& commands);
// "Consulter un compte..." (F2, and the account windows' "Ouvrir..."): the account search, then the
// account's window on its entries, or a new account when the search asked one. With the archives'
// consultation installed, the search offers "Archives..." (closed years kept by this program, the
// open database not being one of them) and runs it on that answer.
void ConsulterCompte();

// Installed by the archives feature; empty leaves "Archives..." out of the search.
void InstallConsultArchives(std::function<void()> archives);

} // namespace kvb::accounts
