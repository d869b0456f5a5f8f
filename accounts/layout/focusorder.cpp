/*
 * Finds the next or previous usable box by tab index, recursing past unusable ones until a box
 * fits or the search runs out.
 */
#include "accounts/layout/focusorder.h"

namespace kvb {

namespace {
int stopAt(const std::vector<FocusStop>& stops, int tabIndex)
{
    // When a tab index is repeated, the first entry in the list answers.
    for (std::size_t i = 0; i < stops.size(); ++i) {
        if (stops[i].tabIndex == tabIndex)
            return int(i);
    }
    return -1;
}
} // namespace

int FocusNextStop(const std::vector<FocusStop>& stops, int from)
{
    for (int step = 1; step <= 20; ++step) {
        const int found = stopAt(stops, from + step);
        if (found < 0)
            continue;
        // The range of 20 starts afresh from the unusable box: with 7 unusable and 9 usable, a
        // move from 5 lands on 9. The index rises at each call, so the recursion ends.
        return stops[std::size_t(found)].usable ? found : FocusNextStop(stops, stops[std::size_t(found)].tabIndex);
    }
    return -1;
}

int FocusPrevStop(const std::vector<FocusStop>& stops, int from)
{
    // No gap is bridged backwards: with boxes 3 and 5, going back from 5 gives -1.
    const int found = stopAt(stops, from - 1);
    if (found < 0)
        return -1;
    return stops[std::size_t(found)].usable ? found : FocusPrevStop(stops, stops[std::size_t(found)].tabIndex);
}

} // namespace kvb
