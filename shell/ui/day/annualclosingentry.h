// "Utilitaires" ▸ "Clôture d'exercice...": the entry's checks, the reopening-date dialog between
// 20/12 and 30/12, then the annual closing wizard, whose closing ends by quitting the program.
#pragma once

#include "core/commands/menucommands.h"

namespace kvb {

class MDIMain;

namespace shell {

void RegisterAnnualClosingEntry(MenuCommands& commands, MDIMain& main);

} // namespace shell
} // namespace kvb
