// The monthly dashboard's export window as the annual closing's prints open it: installed by the
// tasks' windows at start-up; nothing is shown while none is installed.
#pragma once

#include <functional>

namespace kvb {

// Shows the window modally; closing: opened by the annual closing (its month list then reaches
// the accounting date's month).
void ShowDashboardExportWindow(bool closing);
void InstallDashboardExportWindow(std::function<void(bool closing)> show);

} // namespace kvb
