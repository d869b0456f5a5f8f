#include "accounts/layout/focusorder.h"

#include <gtest/gtest.h>

namespace {

struct FocusCase {
    const char* what;
    std::vector<kvb::FocusStop> stops;
    int from;
    int next;     // position in stops, -1 none
    int previous; // position in stops, -1 none
};

const FocusCase focusCases[] = {
    {"the next box", {{0, true}, {1, true}, {2, true}}, 1, 2, 0},
    {"a hidden box is passed over", {{0, false}, {1, true}, {2, false}, {3, true}}, 1, 3, -1},
    {"a gap in the tab indexes is crossed", {{0, true}, {5, true}}, 0, 1, -1},
    {"the last box finds nothing", {{0, true}, {1, true}}, 1, -1, 0},
    {"more than 20 indexes away is too far", {{0, true}, {21, true}}, 0, -1, -1},
    {"a gap of 20 is still reached", {{0, true}, {20, true}}, 0, 1, -1},
};

class FocusMoves : public testing::TestWithParam<FocusCase> {};

TEST_P(FocusMoves, NextAndPrevious)
{
    const FocusCase& c = GetParam();
    EXPECT_EQ(kvb::FocusNextStop(c.stops, c.stops[std::size_t(c.from)].tabIndex), c.next) << c.what;
    EXPECT_EQ(kvb::FocusPrevStop(c.stops, c.stops[std::size_t(c.from)].tabIndex), c.previous) << c.what;
}

INSTANTIATE_TEST_SUITE_P(TabIndexes, FocusMoves, testing::ValuesIn(focusCases));

} // namespace
