// "Comptabilité" ▸ "Rapprochements bancaires..." (item 12): the work table brought up to date, the
// journal choice, then the reconciliation window of the journal chosen under lock record 7. The
// window's end asks for the entry again through the main window's timer.
#pragma once

#include "core/commands/menucommands.h"

namespace kvb {

class MDIMain;

namespace shell {

void RegisterReconciliationEntry(MenuCommands& commands, MDIMain& main);
void RunReconciliationEntry();

} // namespace shell
} // namespace kvb
