// The fee folder's menu commands: "Variables de calcul && tarif..." of the fee menu.
#pragma once

#include "core/commands/menucommands.h"

namespace kvb::fees {

void RegisterMenuCommands(MenuCommands& commands);

} // namespace kvb::fees
