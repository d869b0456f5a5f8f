#include "core/amounts/numbers.h"
#include "tests/core/officesettingsguard.h"

#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

#include <gtest/gtest.h>

TEST(RoundTo, HalvesGoUp)
{
    const struct {
        double x;
        int n;
        double expected;
    } cases[] = {
        {2.5, 0, 3}, {-2.5, 0, -2}, {-2.6, 0, -3}, {1.2351, 2, 1.24}, {-1.26, 1, -1.3}, {1250, -2, 1300},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(kvb::RoundTo(c.x, c.n), c.expected) << c.x << " to " << c.n;
}

TEST(RatioToFraction, FractionsUpToHundredthsElseOverHundred)
{
    kvbtest::OfficeSettingsGuard guard;
    const struct {
        double x;
        const char* expected;
    } cases[] = {
        {0.25, "1\t4"},         {0.5, "1\t2"},           {1.0 / 3, "1\t3"}, {2.0 / 3, "2\t3"},
        {0.6667, "2\t3"},       {0.6663, "2\t3"},        {0.01, "1\t100"},  {1, "1\t1"},
        {1.5, "150,00\t100"},   {0.123, "12,30\t100"},   {0, "0,00\t100"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::RatioToFraction(c.x), QString::fromUtf8(c.expected)) << c.x;

    guard.cfpOffice();
    EXPECT_EQ(kvb::RatioToFraction(1.5), QStringLiteral("150\t100"));
}

