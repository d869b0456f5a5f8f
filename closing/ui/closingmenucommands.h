// The closing folder's menu commands: "Calendrier des clôtures journalières..." of the print menu.
#pragma once

#include "core/commands/menucommands.h"

namespace kvb::closing {

void RegisterMenuCommands(MenuCommands& commands);

} // namespace kvb::closing
