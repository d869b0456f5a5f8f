// The fee menu commands: the new and opened fee notes (feenotemenu), the invoice book, the tariff
// window and the participations recap of the fee menu ("Taxe"), and "Report des taxes en
// comptabilité..." of the accounting menu. Also "Liste des taxes..." and "Statistique écrêtement...",
// the fee list in its two modes, and "Etat des émoluments remis...", the remitted emoluments and their
// statement.
#pragma once

#include "core/commands/menucommands.h"

#include <functional>

class QMdiArea;

namespace kvb::fees {

// area gives the main window's MDI area the invoice book opens in; without one it opens on its own.
void RegisterMenuCommands(MenuCommands& commands, std::function<QMdiArea*()> area = {});

} // namespace kvb::fees
