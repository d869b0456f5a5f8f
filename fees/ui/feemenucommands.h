// The fee menu ("Taxe") commands: the invoice book and the participations recap.
#pragma once

#include "core/commands/menucommands.h"

#include <functional>

class QMdiArea;

namespace kvb::fees {

// area gives the main window's MDI area the invoice book opens in.
void RegisterMenuCommands(MenuCommands& commands, std::function<QMdiArea*()> area);

} // namespace kvb::fees
