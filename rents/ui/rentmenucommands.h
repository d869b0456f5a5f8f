// The "Loyers" menu entries: the record windows and the owner and tenant account windows, behind
// the menu's guard (both rent classes need their account window).
#pragma once

#include "core/commands/menucommands.h"

namespace kvb::rents {

// The rows of the "Loyers" menu (MenuLoyer).
enum class MenuLoyerItem {
    Immeubles = 3,
    ComptesProprietaires = 5,
    ComptesLocataires = 6,
};

void RegisterMenuCommands(MenuCommands& commands);

// The guard of every entry: False, after saying which collective accounts to create, when the
// owners' or the tenants' class has no account window.
bool RentClassesReady();

} // namespace kvb::rents
