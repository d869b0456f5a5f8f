// The consultation menu's entries that the shell runs itself.
#pragma once

#include "core/commands/menucommands.h"

namespace kvb {

class MDIMain;

namespace shell {

void RegisterConsultCommands(MenuCommands& commands, MDIMain& main);

} // namespace shell
} // namespace kvb
