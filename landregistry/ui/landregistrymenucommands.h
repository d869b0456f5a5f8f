// The land registry's menu entries: "Pointages des hypothèques..." of the accounting menu, whose
// rights and question answers the shell decides (gate), and "Factures dématérialisées..." of the
// prints menu.
#pragma once

#include "core/commands/menucommands.h"
#include "landregistry/ui/fpthypo.h"

namespace kvb::landregistry {

void RegisterMenuCommands(MenuCommands& commands, const LandRegistryGate& gate);

} // namespace kvb::landregistry
