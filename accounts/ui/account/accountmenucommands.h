// The menu entries that open the account windows: "Comptes généraux..." and the class entries of
// "Comptes particuliers", and "Libellés automatiques..." of the utilities.
#pragma once

#include "core/commands/menucommands.h"

namespace kvb::accounts {

void RegisterMenuCommands(MenuCommands& commands);

// The caption of class entry i in the class menus: "4110 - Clients...".
QString ClassMenuCaption(int i);

} // namespace kvb::accounts
