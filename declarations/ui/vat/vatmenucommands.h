// The menu entries of the VAT and registration forms: "Aide à la déclaration TVA..." and
// "Formulaire CA3 de TVA..." of the prints menu, "Statistique de l'enregistrement sur états..."
// and "Formulaire 'Paiements sur états'..." of the fee menu.
#pragma once

#include "core/commands/menucommands.h"

#include <functional>

class QMdiArea;

namespace kvb::declarations {

void RegisterVatMenuCommands(MenuCommands& commands, std::function<QMdiArea*()> area);

} // namespace kvb::declarations
