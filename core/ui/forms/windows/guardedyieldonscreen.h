// The guarded yield as it is done on screen, with the main window and the archive consultation
// window (doeventsguarded.h says what it does).
#pragma once

namespace kvb {

void DoEventsGuardedOnScreen();

} // namespace kvb
