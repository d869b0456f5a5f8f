// The program's yield point inside long work (waiting for a lock, walking records): pending
// events run while the main window is disabled, so that no menu command starts a second
// operation meanwhile. The windows of the core install how it is done on screen
// (InstallCoreWindows); without them, pending events simply run.
#pragma once

#include <functional>

namespace kvb {

// Disables the main window, lets pending events run, enables it again unless it was disabled
// before (the print engine's progress window keeps it disabled while loaded), then brings the archive
// consultation window Arch_FHisto back to the front when it is shown. The keyboard focus that
// disabling took from the main window's controls is given back.
void DoEventsGuarded();

// An empty function puts back the plain yield.
void InstallGuardedYield(std::function<void()> yield);

} // namespace kvb
