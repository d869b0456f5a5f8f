// The accounting menu's day entries: "Saisie des écritures..." (F4), "Saisie d'avance..." and,
// once a closing print engine is installed, "Clôture journalière... ".
#pragma once

#include "core/commands/menucommands.h"

namespace kvb {

class MDIMain;

namespace shell {

// Registered after the features' commands: the entry window's own entries give way to the
// opening of the accounting day.
void RegisterDayCommands(MenuCommands& commands, MDIMain& main);

} // namespace shell
} // namespace kvb
