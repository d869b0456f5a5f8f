// The fee menu ("Taxe") commands: the invoice book, the tariff window and the participations recap.
#pragma once

#include "core/commands/menucommands.h"

namespace kvb::fees {

void RegisterMenuCommands(MenuCommands& commands);

} // namespace kvb::fees
