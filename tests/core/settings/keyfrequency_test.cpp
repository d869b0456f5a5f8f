/*
 * Counts uses of keys, then asks a tab-separated list for one of them: a list without a counted
 * key gives an empty string, and one use of F1 can outrank two of F2.
 */
#include "core/settings/keyfrequency.h"

#include "tests/core/workstationfixture.h"

namespace {

using KeyFrequencyTest = kvbtest::WorkstationTest;

TEST_F(KeyFrequencyTest, TheLastUsedKeyOfTheListIsGiven)
{
    EXPECT_EQ(kvb::GetLastFrequentKey(QStringLiteral("F1\tF2")), QString());
    kvb::IncrementFrequence(QStringLiteral("F2"));
    kvb::IncrementFrequence(QStringLiteral("F2"));
    kvb::IncrementFrequence(QStringLiteral("F1"));
    EXPECT_EQ(kvb::GetLastFrequentKey(QStringLiteral(" F1 \t\tF2\tF3")), QStringLiteral("F2"));
    EXPECT_EQ(kvb::GetLastFrequentKey(QStringLiteral("F2\tF1")), QStringLiteral("F1"));
    EXPECT_EQ(kvb::GetLastFrequentKey(QStringLiteral("F3")), QString());
}

} // namespace
