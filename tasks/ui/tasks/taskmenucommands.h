// The task list's menu entry ("Utilitaires" ▸ "Liste des tâches...", F9, and the reminder's "Oui"),
// the task dialog behind the account windows' task commands, and the fixed-asset register
// ("Consultation" ▸ "Immobilisations...").
#pragma once

#include "core/commands/menucommands.h"

namespace kvb {
class FTaches;
}

namespace kvb::tasks {

void RegisterMenuCommands(MenuCommands& commands);

// The menu entry: the window loaded, initialised once (its caption tells), shown, and given the
// focus; unloaded when its initialisation refuses. The window, or none.
FTaches* ShowTaskList();

} // namespace kvb::tasks
