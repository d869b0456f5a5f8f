#include "platform/vb/variant/variant.h"

#include <gtest/gtest.h>

using platform::Variant;
using platform::VbType;

TEST(Variant, KindsAndRawValues)
{
    EXPECT_EQ(Variant().type(), VbType::Empty);
    EXPECT_EQ(Variant::Null().type(), VbType::Null);
    EXPECT_EQ(Variant(true).number(), -1.0);
    EXPECT_EQ(Variant(42).type(), VbType::Long);
    EXPECT_EQ(Variant::Integer(7).type(), VbType::Integer);
    EXPECT_EQ(Variant("été").text(), QString::fromUtf8("été"));
    EXPECT_EQ(Variant::Currency(1.23456).currencyScaled(), 12346);
}

TEST(Variant, DateSerialsFromDayZero)
{
    EXPECT_EQ(platform::DateSerialOf(QDate(1899, 12, 30)), 0.0);
    EXPECT_EQ(platform::DateSerialOf(QDate(2000, 1, 1)), 36526.0);
    EXPECT_EQ(platform::DateOfSerial(36526.75), QDate(2000, 1, 1));
    EXPECT_EQ(platform::DateTimeOfSerial(36526.75).time(), QTime(18, 0));
    // Before day zero the fraction still counts forward from midnight.
    EXPECT_EQ(platform::DateTimeOfSerial(-1.25).time(), QTime(6, 0));
    EXPECT_EQ(platform::DateOfSerial(-1.25), QDate(1899, 12, 29));
}
