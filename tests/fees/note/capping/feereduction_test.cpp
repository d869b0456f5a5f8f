#include "core/records/tariff/tariffreductionbrackets.h"
#include "core/settings/globalsettings.h"
#include "fees/note/capping/feecapping.h"
#include "fees/note/lines/feelinecompute.h"
#include "tests/fees/note/feereductionfixture.h"

namespace {

using kvb::FeeCol;
using kvbtest::FeeReductionTest;

const QString kReductionNbsp = QString(QChar(0xA0));

// One bracket's line of the detail, blanks as the detail writes them.
QString DetailLine(const char* from, const char* to, const char* emolument, const char* rate, const char* reduction)
{
    const auto amount = [](const char* text) { return QString::fromUtf8(text).replace(u' ', QChar(0xA0)); };
    const QString currency = kReductionNbsp + u"EUR"_qs;
    return u"- l'émolument de la tranche de "_qs + amount(from) + u" à "_qs + amount(to) + u" est de "_qs + amount(emolument) +
           currency + u", au taux de "_qs + QString::fromLatin1(rate) + u" %, soit une remise de "_qs + amount(reduction) + currency;
}

class FeeReductionBracketsTest : public FeeReductionTest {
protected:
    void SetUp() override
    {
        FeeReductionTest::SetUp();
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
    }
};

// The sale's emolument (article 40) above 60 000, its first three brackets worked out:
// 2016, 6 500 x 3,945 % + 10 500 x 1,627 % + 43 000 x 1,085 % = 256,425 + 170,835 + 466,55 = 893,81, then 0,814 %;
// 2020, 6 500 x 3,870 % + 10 500 x 1,596 % + 43 000 x 1,064 % = 251,55 + 167,58 + 457,52 = 876,65, then 0,799 %.
TEST_F(FeeReductionBracketsTest, BracketsHeldToTheCeilingOfTheTariff)
{
    const QString rule = kvb::RemModRuleText({{150000, 10}, {600000, 20}});
    EXPECT_EQ(rule, u"150 000,00=10,00;600 000,00=20,00"_qs);
    const struct {
        double base;
        int millesime;
        double reduction;
        double emolument;
    } cases[] = {
        // 450 000 x 0,814 % = 3 663,00 and 400 000 x 0,814 % = 3 256,00, both at 10 % (20 held to 10):
        // 366,30 + 325,60; the emolument 893,81 + 940 000 x 0,814 % = 893,81 + 7 651,60.
        {1000000, 1, 691.90, 8545.41},
        // 450 000 x 0,799 % = 3 595,50 at 10 %, 400 000 x 0,799 % = 3 196,00 at 20 %: 359,55 + 639,20;
        // the emolument 876,65 + 940 000 x 0,799 % = 876,65 + 7 510,60.
        {1000000, 2, 998.75, 8387.25},
        // The first bracket up to the base only: 250 000 x 0,814 % = 2 035,00 at 10 %; 893,81 + 2 767,60.
        {400000, 1, 203.50, 3661.41},
        // Nothing below the first start: 893,81 + 732,60, then 893,81 + 325,60.
        {150000, 1, 0, 1626.41},
        {100000, 1, 0, 1219.41},
    };
    for (const auto& c : cases) {
        const kvb::RemiseTranchesResult r = kvb::CalcRemiseTranches(c.base, 40, c.millesime, rule, false, 0);
        EXPECT_NEAR(r.reduction, c.reduction, 1e-9) << c.base << " " << c.millesime;
        EXPECT_NEAR(r.emolument, c.emolument, 1e-6) << c.base << " " << c.millesime;
        EXPECT_FALSE(r.rate40);
    }
    const kvb::RemiseTranchesResult r = kvb::CalcRemiseTranches(1000000, 40, 1, rule, false, 0);
    EXPECT_EQ(r.detail, DetailLine("150 000,00", "600 000,00", "3 663,00", "10,00", "366,30") + u",\n"_qs +
                            DetailLine("600 000,00", "1 000 000,00", "3 256,00", "10,00", "325,60") + u"."_qs);
    EXPECT_EQ(kvb::CalcRemiseTranches(100000, 40, 1, rule, false, 0).detail, u"."_qs);
}

TEST_F(FeeReductionBracketsTest, FortyPercentAboveTenMillionsOnlyForAnR40Article)
{
    const QString rule = kvb::RemModRuleText({{150000, 10}, {10000000, 40}});
    // 2016: 9 850 000 x 0,814 % = 80 179,00 below ten millions, 2 000 000 x 0,814 % = 16 280,00 above,
    // both at 10 %: 8 017,90 + 1 628,00.
    EXPECT_NEAR(kvb::CalcRemiseTranches(12000000, 40, 1, rule, true, 0).reduction, 9645.90, 1e-9);
    SetR40(40);
    EXPECT_NEAR(kvb::CalcRemiseTranches(12000000, 40, 1, rule, false, 0).reduction, 9645.90, 1e-9);
    const kvb::RemiseTranchesResult r = kvb::CalcRemiseTranches(12000000, 40, 1, rule, true, 2);
    EXPECT_TRUE(r.rate40);
    // 8 017,90 + 16 280,00 at 40 % = 8 017,90 + 6 512,00.
    EXPECT_NEAR(r.reduction, 14529.90, 1e-9);
    // Mode 2 tells only the brackets from ten millions up.
    EXPECT_EQ(r.detail, DetailLine("10 000 000,00", "12 000 000,00", "16 280,00", "40,00", "6 512,00") + u"."_qs);
    // A middle bracket computed to its end, the next one to the base.
    const QString three = kvb::RemModRuleText({{150000, 10}, {600000, 5}, {1000000, 2}});
    const kvb::RemiseTranchesResult m = kvb::CalcRemiseTranches(1200000, 40, 1, three, false, 0);
    // 3 663,00 at 10 %, 3 256,00 at 5 %, 200 000 x 0,814 % = 1 628,00 at 2 %.
    EXPECT_NEAR(m.reduction, 366.30 + 162.80 + 32.56, 1e-9);
    EXPECT_EQ(m.detail.count(u'\n'), 2);
    EXPECT_TRUE(m.detail.contains(u", \n"_qs));
}

TEST_F(FeeReductionBracketsTest, StoredRuleTextInOrderOfItsStarts)
{
    const int rule = Rule("D2020_", 1, "01/01/2021", "", {40}, {{600000, 20}, {100000, 10}});
    EXPECT_EQ(kvb::GetRemModRuleText(rule, 2), u"100 000,00=10,00;600 000,00=20,00"_qs);
    EXPECT_EQ(kvb::GetRemModRuleText(rule + 1, 2), QString());
}

class FeeReductionPanelTest : public FeeReductionTest {
protected:
    // A sale line of the base and computes the note.
    void Compute(const char* base)
    {
        note.SetCurrentRow(Line("70620100", "Vente", base, "40"));
        kvb::CalculLine(note, true);
    }
};

TEST_F(FeeReductionPanelTest, ShownWhileALineFallsUnderARule)
{
    Rule("", 1, "01/01/2017", "31/12/2018", {40}, {{150000, 10}});
    Tariff(0, "15/06/2018");
    Compute("1 000 000");
    EXPECT_TRUE(note.header.remObli);
    EXPECT_TRUE(note.reduction.visible);
    EXPECT_EQ(note.reduction.message, u"Cette taxe doit faire l'objet d'une remise, via le volet 'Taxes liées'."_qs);
    // Below the first bracket nothing is due.
    note.SetCell(1, FeeCol::Qte, QStringLiteral("100 000"));
    kvb::CalculLine(note, true);
    EXPECT_FALSE(note.header.remObli);
    EXPECT_FALSE(note.reduction.visible);
}

TEST_F(FeeReductionPanelTest, RuleOutOfItsPeriodOrLineOutsideTheProportionalEmoluments)
{
    Rule("", 1, "01/01/2017", "31/12/2018", {40}, {{150000, 10}});
    // The rule has ended at the deed date.
    Tariff(0, "15/06/2019");
    Compute("1 000 000");
    EXPECT_FALSE(note.header.remObli);
    // A fee line citing the article does not count.
    note.SetCell(1, FeeCol::Compte, QStringLiteral("70641000"));
    Tariff(0, "15/06/2018");
    kvb::CalculLine(note, true);
    EXPECT_FALSE(note.header.remObli);
    // The 1978 decree has no rule.
    note.SetCell(1, FeeCol::Compte, QStringLiteral("70620100"));
    Tariff(2, "15/06/2018");
    kvb::CalculLine(note, true);
    EXPECT_FALSE(note.reduction.visible);
}

TEST_F(FeeReductionPanelTest, LinesNotLoadedKeepThePanel)
{
    Rule("", 1, "01/01/2017", "", {40}, {{150000, 10}});
    Tariff(0, "15/06/2018");
    Compute("1 000 000");
    ASSERT_TRUE(note.reduction.visible);
    note.header.lignesChargees = false;
    kvb::MaintainPictECRET(note);
    EXPECT_FALSE(note.header.remObli);
    EXPECT_TRUE(note.reduction.visible);
}

} // namespace
