// The fee window's width on its tabs and the extra width its line grid takes.
#include "fees/noteside/feewindowwidth.h"

#include <gtest/gtest.h>

namespace {

TEST(FeeWindowWidth, TheAccountTabWidensTheWindowOnAWideEnoughScreen)
{
    const struct {
        int tab, kept, screen, width;
    } cases[] = {
        {4, 10395, 1024, 14450}, // widened
        {4, 10395, 1023, 10395}, // too small a screen
        {4, 16000, 1920, 16000}, // already wider
        {1, 10395, 1920, 10395}, // any other tab: the width kept
        {0, 12000, 1920, 12000},
        {3, 10395, 1920, 10395},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::FeeWindowWidthForTab(c.tab, c.kept, c.screen), c.width) << c.tab << " " << c.screen;
}

TEST(FeeWindowWidth, TheGridsLabelColumnTakesTheWidthBeyondTheDesignedOne)
{
    const struct {
        int window, extra;
    } cases[] = {{10395, 0}, {9000, 0}, {12395, 2000}, {14450, 4055}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::FeeWindowExtraWidth(c.window), c.extra) << c.window;
}

} // namespace
