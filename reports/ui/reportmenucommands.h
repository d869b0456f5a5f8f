// The "Impressions" entries of the main menu that the account reports answer, and the
// consultation menu's list of the clients to transfer to the deposit office soon.
#pragma once

#include "core/commands/menucommands.h"

namespace kvb::reports {

void RegisterMenuCommands(MenuCommands& commands);

// "Statistique charges/produits...": the rights on the general accounts, the choice between the
// standard print and the export (the question dialog's print-type mode under caption), then the
// statistics.
void AskStatChargesProduits(const QString& caption);

} // namespace kvb::reports
