// The fee folder's menu commands: "Report des taxes en comptabilité..." of the accounting menu.
#pragma once

#include "core/commands/menucommands.h"

namespace kvb::fees {

void RegisterMenuCommands(MenuCommands& commands);

} // namespace kvb::fees
