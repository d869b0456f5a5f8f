#include "core/bank/details/ribkey.h"

#include <gtest/gtest.h>

TEST(CalcRibKey, KeysOfKnownRibs)
{
    const struct {
        const char* rib;
        const char* key;
    } cases[] = {
        {"300060000112345678901", "89"}, // the banks' usual specimen
        {"30006 00001 12345678901", "89"}, // blanks and dashes as typed do not count
        {"30006-00001-12345678901", "89"},
        {"20041010050500013M026", "06"}, // a postal account: letters in the account number
        {"300060000112345678Z01", "89"}, // Z counts as 9
        {"300060000112345678z01", "17"}, // a lower-case letter is dropped, the digits move up
        {"30006000011234567801", "17"},
        {"300060000100000000049", "05"}, // a one-digit key keeps its zero
        {"300060000100000000083", "97"}, // a sum divisible by 97 gives 97, never 00
        {"1234567ABCDEFGHIJKLMNOPQRSTUVWXYZ", "93"}, // every letter's digit; past 21 digits ignored
        {"12345671234567891234567892345678", "93"},
        {"", "97"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::CalcRibKey(QString::fromUtf8(c.rib)), QString::fromUtf8(c.key)) << c.rib;
}
