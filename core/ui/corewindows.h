// The windows of the core services, installed where the routines below them reach them: the
// guarded yield on screen and the birth-commune picker; and the undo text every text box keeps.
// Each program calls this at start-up; tests of windows too.
#pragma once

namespace kvb {

void InstallCoreWindows();

} // namespace kvb
