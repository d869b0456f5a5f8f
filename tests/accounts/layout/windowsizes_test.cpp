#include "accounts/layout/windowsizes.h"

#include <gtest/gtest.h>

namespace {

struct HeightCase {
    int mainHeight, top;
    int extra, window, views, listGrid, entriesGrid, feeGrid;
};

const HeightCase heightCases[] = {
    // 450 twips of room over the design: one whole row of 240.
    {6570, 0, -165, 6510, 5010, 4125, 3405, 3165},
    // 1000 twips more: four more rows.
    {7570, 0, 1035, 7710, 6210, 5325, 4605, 4365},
    // A window lower down takes what is left under its top.
    {7570, 960, 75, 6750, 5250, 4365, 3645, 3405},
    // Too short a main window: the window shrinks by whole rows, the grids stay whole rows.
    {5000, 0, -1605, 5070, 3570, 2685, 1965, 1725},
};

class WindowHeights : public testing::TestWithParam<HeightCase> {};

TEST_P(WindowHeights, WholeGridRows)
{
    const HeightCase& c = GetParam();
    const kvb::CptWindowHeights h = kvb::SizeShowCptHeights(c.mainHeight, c.top);
    EXPECT_EQ(h.extra, c.extra);
    EXPECT_EQ(h.window, c.window);
    EXPECT_EQ(h.views, c.views);
    EXPECT_EQ(h.listGrid, c.listGrid);
    EXPECT_EQ(h.entriesGrid, c.entriesGrid);
    EXPECT_EQ(h.feeGrid, c.feeGrid);
    EXPECT_EQ((h.listGrid - 45) % 240, 0);
}

INSTANTIATE_TEST_SUITE_P(MainWindowHeights, WindowHeights, testing::ValuesIn(heightCases));

TEST(GridWidths, EveryTwipOverTheDesignWidthGoesToTheTitle)
{
    const std::array<int, 10> design = kvb::ListGridWidths(8230);
    EXPECT_EQ(design[1], 1460);
    EXPECT_EQ(design[0], 900);
    EXPECT_EQ(design[6], 1210);
    const std::array<int, 10> wider = kvb::ListGridWidths(9230);
    EXPECT_EQ(wider[1], 2460);
    EXPECT_EQ(wider[2], design[2]);
    EXPECT_EQ(kvb::LinkedGridWidths(8200)[1], 2600);
    EXPECT_EQ(kvb::LinkedGridWidths(11000)[1], 3900);
    EXPECT_EQ(kvb::LinkedGridWidths(11000)[3], 3400);
}

} // namespace
