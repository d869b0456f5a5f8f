// "Utilitaires" ▸ "Basculement FRF -> EUR": the entry's checks, then the switch-over wizard,
// modeless, whose validation ends by quitting the program.
#pragma once

#include "core/commands/menucommands.h"

namespace kvb {

class MDIMain;

namespace shell {

void RegisterSwitchOverEntry(MenuCommands& commands, MDIMain& main);

} // namespace shell
} // namespace kvb
