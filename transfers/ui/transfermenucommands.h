// The transfers folder's menu commands: "Demandes de virement CDCNet-EDI..." of the automatic-entry
// menu and "Demandes de virement CDCNet-EDI supprimées..." of the consultation menu.
#pragma once

#include "core/commands/menucommands.h"

namespace kvb::transfers {

void RegisterMenuCommands(MenuCommands& commands);

} // namespace kvb::transfers
