// The "Impressions" entries of the main menu that the account reports answer.
#pragma once

#include "core/commands/menucommands.h"

namespace kvb::reports {

void RegisterMenuCommands(MenuCommands& commands);

} // namespace kvb::reports
