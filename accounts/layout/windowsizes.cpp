/*
 * Turns the room left by the main window into heights and column widths, with the grid heights
 * snapped to whole rows.
 */
#include "accounts/layout/windowsizes.h"

#include <cmath>

namespace kvb {

namespace {
// Whole grid rows of 240 twips in twips, rounding down as the window's arithmetic does, below 0 too.
int wholeRows(int twips)
{
    // Integer division would round towards zero: -100 twips must give -1 row, not 0.
    return int(std::floor(double(twips) / 240.0));
}
} // namespace

CptWindowHeights SizeShowCptHeights(int mainHeight, int top)
{
    CptWindowHeights heights;
    // With mainHeight 9000 and top 0, 2880 twips remain, which is 12 rows, so extra is 2475 and
    // the list grid below gets 6765.
    heights.extra = wholeRows(mainHeight - top - 6075 - 45) * 240 + 45 - 450;
    heights.window = heights.extra + 6675;
    heights.views = heights.extra + 5175;
    heights.listGrid = 45 + 240 * (wholeRows(4635 + heights.extra) - 1);
    heights.entriesGrid = 45 + 240 * wholeRows(3645 + heights.extra);
    heights.feeGrid = 45 + 240 * wholeRows(3465 + heights.extra);
    return heights;
}

std::array<int, 10> ListGridWidths(int width)
{
    // Below 8230 this is negative and the title column shrinks.
    const int gained = width - 8230;
    return {900, gained + 1460, 855, 1000, 1210, 1210, 1210, 1200, 1200, 0};
}

std::array<int, 10> LinkedGridWidths(int width)
{
    const int title = 2600 + (width > 8200 ? width - 9700 : 0);
    return {1100, title, 1000, 3400, 1200, 1200, 1200, 1200, 0, 0};
}

} // namespace kvb
