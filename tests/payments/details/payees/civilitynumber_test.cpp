#include "payments/details/payees/civilitynumber.h"

#include <gtest/gtest.h>

namespace {

TEST(CivilityNumber, ADigitOrTwoTypedQuicklySelectTheTitleOfThatNumber)
{
    struct Case {
        int previous, digit, rows, row;
    };
    const Case cases[] = {
        {-1, 3, 12, 3},  // one digit
        {1, 1, 12, 11},  // two digits within the half second
        {1, 5, 12, 5},   // 15 is past the list: the last digit alone
        {-1, 9, 5, -1},  // past the list: nothing selected
        {0, 2, 12, 2},   // "02" is title 2
        {2, 0, 21, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvb::CivilityRowForDigit(c.previous, c.digit, c.rows), c.row) << c.previous << ' ' << c.digit << ' ' << c.rows;
}

} // namespace
