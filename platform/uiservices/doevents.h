// VB's DoEvents: lets the pending window events run, so that long work keeps the program alive
// on its one thread.
#pragma once

namespace platform::ui {

void DoEvents();

} // namespace platform::ui
