// Keyboard moves through the account card: from a box to the next (or previous) text, check or
// combo box by tab index, passing over the hidden and disabled ones.
#pragma once

#include <vector>

namespace kvb {

struct FocusStop {
    int tabIndex = 0;
    bool usable = true; // visible and enabled
};

// FocusNextCpt: the position in stops of the box to focus from the box of tab index from: the
// first box found within 20 tab indexes; an unusable one is passed over by going on from it.
// -1 when none is found (the focus stays).
int FocusNextStop(const std::vector<FocusStop>& stops, int from);
// FocusPrevCpt: the box of tab index from - 1 (passed over the same way when unusable); -1 when
// no box has that index.
int FocusPrevStop(const std::vector<FocusStop>& stops, int from);

} // namespace kvb
