// The "Impressions" entries of the main menu that the account reports answer, and the
// consultation menu's list of the clients to transfer to the deposit office soon.
#pragma once

#include "core/commands/menucommands.h"

namespace kvb::reports {

void RegisterMenuCommands(MenuCommands& commands);

} // namespace kvb::reports
