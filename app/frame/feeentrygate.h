// The day's gate of fee entry as the main window keeps it: a closed day accepted once a run, and
// the draft alert that may send the user to the entry window instead.
#pragma once

#include <functional>

namespace kvb {

// openEntry: the accounting menu's entry item.
void InstallProgramFeeEntryGate(std::function<void()> openEntry);

} // namespace kvb
