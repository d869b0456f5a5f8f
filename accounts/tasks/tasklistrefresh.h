// The task list window, which lives above every writer of tasks, reloads after a change made
// elsewhere (a task deleted from an account's tab, the tasks of an account moved to another):
// it installs its refresh while it is open.
#pragma once

#include <functional>

namespace kvb {

// nullptr (or an empty function) while the window is not open.
void InstallTaskListRefresh(std::function<void()> refresh);
// ListeRefresh of the open task list window; nothing when none is open.
void RefreshTaskList();

} // namespace kvb
