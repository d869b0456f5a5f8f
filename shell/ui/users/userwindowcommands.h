// What the menus open of the users' windows.
#pragma once

namespace kvb {

// "Journal de bord...": the whole activity journal, shown modally, for the users the restricted
// modules are open to.
void ShowActivityJournal();

// "Suivi des modifications des paramètres et des données comptables...": the audit window,
// modeless, the menu waiting (events running) until it is hidden, then unloading it.
void ShowAuditTrail();

} // namespace kvb
