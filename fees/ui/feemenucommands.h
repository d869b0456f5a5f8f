// The fee menu commands: the invoice book, the tariff window and the participations recap of the fee
// menu ("Taxe"), and "Report des taxes en comptabilité..." of the accounting menu.
#pragma once

#include "core/commands/menucommands.h"

namespace kvb::fees {

void RegisterMenuCommands(MenuCommands& commands);

} // namespace kvb::fees
