// The actions of the account list that make entries ("Consigner", "Solder par pertes/profits",
// "Solder par un chèque"): the entry window opens as its menu entry opens it and, when it holds
// no typed line, works through the ticked accounts. Installed with the entry menu commands.
#pragma once

#include "core/commands/menucommands.h"

namespace kvb::entry {

// Installs the list's EntryAction and EntryActionOffered over commands, which must outlive them.
void InstallAccountListEntryActions(const MenuCommands& commands);

} // namespace kvb::entry
