// The road to the general parameters, where an anomaly of the office's own records is corrected
// from the declaration tabs; the shell, which owns that window, installs it.
#pragma once

#include <functional>

namespace kvb {

void InstallIfuOfficeParams(std::function<void()> open);
// Runs the installed road; nothing when none is.
void OpenIfuOfficeParams();

} // namespace kvb
