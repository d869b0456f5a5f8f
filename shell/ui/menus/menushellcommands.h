// The shell's own menu commands: "Quitter", the opening of the top-level menus, the exercise
// menu, the edit menu, the window menu and the help documents. Each is a routine of the main
// window.
#pragma once

#include "core/commands/menucommands.h"

namespace kvb {

class MDIMain;

namespace shell {

void RegisterMenuCommands(MenuCommands& commands, MDIMain& main);

} // namespace shell
} // namespace kvb
