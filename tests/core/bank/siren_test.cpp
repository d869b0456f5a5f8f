#include "core/bank/siren.h"
#include "platform/vb/conversions.h"

#include <gtest/gtest.h>

TEST(IsSirenValid, LuhnKeyOfNineDigits)
{
    const struct {
        platform::Variant value;
        bool valid;
    } cases[] = {
        {QStringLiteral("732829320"), true},
        {QStringLiteral("542107651"), true},
        {QStringLiteral("443061841"), true},
        {QStringLiteral("356000000"), true},
        {QStringLiteral("732829321"), false}, // wrong key digit
        {QStringLiteral("723829320"), false}, // two digits swapped
        {QStringLiteral("000000000"), false},
        {QStringLiteral("0"), false},
        {QStringLiteral("7328293200"), false}, // ten digits
        {QStringLiteral("73282932A"), false},
        {QStringLiteral("732 829 320"), true}, // typed in groups of three, as printed
        {QStringLiteral(""), false},
        {QStringLiteral("-73282932"), false},
        {732829320, true}, // a number as well as a text
        {18, true},        // written on nine digits: 000000018
        {19, false},
        {platform::Variant(), false},
        {platform::Variant::Null(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::IsSirenValid(c.value), c.valid) << platform::CStr(c.value).toStdString();
}
