#include "fees/noteside/feewindowwidth.h"

#include <algorithm>

namespace kvb {

namespace {

constexpr int feewindowwidthDesigned = 10395;
constexpr int feewindowwidthAccountTab = 14450;

} // namespace

int FeeWindowWidthForTab(int tab, int keptWidth, int screenPixelsWide)
{
    if (tab == 4 && screenPixelsWide >= 1024)
        return std::max(keptWidth, feewindowwidthAccountTab);
    return keptWidth;
}

int FeeWindowExtraWidth(int windowWidth)
{
    return std::max(0, windowWidth - feewindowwidthDesigned);
}

} // namespace kvb
