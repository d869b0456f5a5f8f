// The euro operation of the history window: ticks, typed amounts and the 3-centime rule, at the
// franc's fixed rate.
#include "entry/history/europointing.h"

#include <gtest/gtest.h>

namespace {

constexpr double francRate = 6.55957;

TEST(EuroPointingTest, TickingACreditLineFillsBothBoxesAndUntickingEmptiesThem)
{
    kvb::EuroPointing pointing(francRate);
    pointing.Pointe(true, 655.96);
    EXPECT_EQ(pointing.Text1[0], QString("-655,96"));
    EXPECT_EQ(pointing.Text1[1], QString("-100,00"));
    pointing.Pointe(false, 655.96);
    EXPECT_EQ(pointing.Text1[0], QString("0,00"));
    EXPECT_EQ(pointing.Text1[1], QString("0,00"));
}

TEST(EuroPointingTest, TickingADebitLineAddsItsAmount)
{
    kvb::EuroPointing pointing(francRate);
    pointing.Pointe(true, -100);
    pointing.Pointe(true, -1000);
    EXPECT_EQ(pointing.Text1[0], QString("1 100,00"));
    EXPECT_EQ(pointing.Text1[1], QString("167,69"));
}

struct EuroCase {
    const char* francs;  // typed in the franc box
    const char* euros;   // then typed in the euro box ("" to check the franc box alone)
    kvb::EuroPointing::Check check;
    const char* francBox;
    const char* euroBox;
};

class EuroBoxesTest : public testing::TestWithParam<EuroCase> {};

TEST_P(EuroBoxesTest, BoxesAreCheckedAsTyped)
{
    const EuroCase& c = GetParam();
    kvb::EuroPointing pointing(francRate);
    pointing.Text1[0] = QString::fromUtf8(c.francs);
    kvb::EuroPointing::Check check = pointing.ValidText1(0);
    if (*c.euros != 0) {
        ASSERT_EQ(check, kvb::EuroPointing::Check::Accepted);
        pointing.Text1[1] = QString::fromUtf8(c.euros);
        check = pointing.ValidText1(1);
    }
    EXPECT_EQ(check, c.check);
    EXPECT_EQ(pointing.Text1[0], QString::fromUtf8(c.francBox));
    EXPECT_EQ(pointing.Text1[1], QString::fromUtf8(c.euroBox));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EuroBoxesTest,
    testing::Values(
        // 100 francs are 15,24 euros.
        EuroCase{"100", "", kvb::EuroPointing::Check::Accepted, "100,00", "15,24"},
        // 15,25 euros are 100,03 francs: 3 centimes off, accepted.
        EuroCase{"100", "15,25", kvb::EuroPointing::Check::Accepted, "100,00", "15,25"},
        EuroCase{"100", "15,24", kvb::EuroPointing::Check::Accepted, "100,00", "15,24"},
        // 15,26 euros are 100,10 francs and 15,23 are 99,90: refused, the exact conversion is shown again.
        EuroCase{"100", "15,26", kvb::EuroPointing::Check::TooFar, "100,00", "15,24"},
        EuroCase{"100", "15,23", kvb::EuroPointing::Check::TooFar, "100,00", "15,24"},
        // A trailing "_" or "-" makes the amount negative.
        EuroCase{"100_", "", kvb::EuroPointing::Check::Accepted, "-100,00", "-15,24"},
        EuroCase{"100-", "", kvb::EuroPointing::Check::Accepted, "-100,00", "-15,24"},
        // Zero only when typed as zero; unreadable or too large is refused and left as typed.
        EuroCase{"0", "", kvb::EuroPointing::Check::Accepted, "0,00", "0,00"},
        EuroCase{"abc", "", kvb::EuroPointing::Check::Refused, "abc", "0,00"},
        EuroCase{"100000000", "", kvb::EuroPointing::Check::Refused, "100000000", "0,00"}));

TEST(EuroPointingTest, TheHandoverCarriesTheRoundingDifference)
{
    kvb::EuroPointing pointing(francRate);
    pointing.Text1[0] = QStringLiteral("100");
    ASSERT_EQ(pointing.ValidText1(0), kvb::EuroPointing::Check::Accepted);
    pointing.Text1[1] = QStringLiteral("15,25");
    ASSERT_EQ(pointing.ValidText1(1), kvb::EuroPointing::Check::Accepted);
    const kvb::EuroHandover handed = pointing.SetMTEuro();
    EXPECT_DOUBLE_EQ(handed.francs, 100.0);
    EXPECT_DOUBLE_EQ(handed.euros, 15.25);
    EXPECT_DOUBLE_EQ(handed.rounding, 0.03);
}

} // namespace
