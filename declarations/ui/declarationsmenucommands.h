// The declarations' menu entries: "Déclaration CRPCEN...", "Formulaire de saisie des informations
// conjoncturelles..." and "Prélèvements sur intérêts et Déclarations IFU..." of the prints menu,
// and the road by which the entry window's levy reminder and the levy payment reach it; the
// participations windows, "Gestion Perval..." and "Vérification CRPCEN..." of the fee menu, the
// participation chooser of the entry window, and the new notary handed back to the participation
// record; "Extraction analytique..." of the utilities; the audit menu's export for the audit
// report; the REAL sending check run by the dispatch of the 41430000 transfers.
#pragma once

#include "core/commands/menucommands.h"

#include <functional>

class QMdiArea;

namespace kvb::declarations {

void RegisterMenuCommands(MenuCommands& commands, std::function<QMdiArea*()> area);

} // namespace kvb::declarations
