// The open windows as a whole: closing them all but the main window, and refreshing which one is
// active.
#pragma once

namespace kvb {

// Shows the empty window DBidon off screen (left at minus its width) and unloads it at once, so
// that the windows behind it take their activation again.
void FlashDummyForm();

// Unloads the loaded windows, last loaded first, until only the main window is left; stops at a
// window that refuses to be unloaded. True when exactly one window, the main one, remains.
bool UnloadAllForms();

} // namespace kvb
