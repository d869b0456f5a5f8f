// The bank reconciliation's entries of the prints menu: "Rapprochements bancaires..." (row 33) and
// "Relevés CDCNet-EDI téléchargés..." (row 35).
#pragma once

#include "core/commands/menucommands.h"

namespace kvb::reconciliation {

void RegisterMenuCommands(MenuCommands& commands);

} // namespace kvb::reconciliation
