/*
 * Tests the reduction an office grants on a proportional emolument, first as a calculation and
 * then as the panel a note shows. A rule travels as text, start=rate pairs joined by semicolons,
 * which CalcRemiseTranches applies to the part of the base inside each bracket. The panel tests
 * store rules in the database, compute a sale line and read back the header flag and the panel's
 * visibility, which depend on the deed date, the decree, the account and the base.
 */
#include "core/records/tariffreductionbrackets.h"
#include "core/settings/globalsettings.h"
#include "fees/note/feecapping.h"
#include "fees/note/feelinecompute.h"
#include "tests/fees/note/feereductionfixture.h"

namespace {

using kvb::FeeCol;
using kvbtest::FeeReductionTest;

// The detail is compared character by character, so the expected text needs no-break spaces where
// the detail has them.
const QString kNbsp = QString(QChar(0xA0));

// One bracket's line of the detail, blanks as the detail writes them.
QString DetailLine(const char* from, const char* to, const char* emolument, const char* rate, const char* reduction)
{
    // Lets the tests write amounts with plain spaces, which become no-break ones here.
    const auto amount = [](const char* text) { return QString::fromUtf8(text).replace(u' ', QChar(0xA0)); };
    const QString currency = kNbsp + u"EUR"_qs;
    return u"- l'émolument de la tranche de "_qs + amount(from) + u" à "_qs + amount(to) + u" est de "_qs + amount(emolument) +
           currency + u", au taux de "_qs + QString::fromLatin1(rate) + u" %, soit une remise de "_qs + amount(reduction) + currency;
}

class FeeReductionBracketsTest : public FeeReductionTest {
protected:
    void SetUp() override
    {
        FeeReductionTest::SetUp();
        // The currency shown in the detail comes from the global settings, so it is fixed for the
        // expected texts.
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
    }
};

// The sale's emolument (article 40) above 60 000: 2016, 876,65 + 0,799 %; 2020, 893,81 + 0,814 %.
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
        {1000000, 1, 679.15, 8387.25},  // 3 595,50 and 3 196,00, both at 10 % (20 held to 10)
        {1000000, 2, 1017.50, 8545.41}, // 3 663,00 at 10 %, 3 256,00 at 20 %
        {400000, 1, 199.75, 3593.25},   // the first bracket up to the base only
        {150000, 1, 0, 1595.75},        // nothing below the first start
        {100000, 1, 0, 1196.25},
    };
    for (const auto& c : cases) {
        // The emolument returned is the full one, before the reduction. For a base of 400 000 it
        // is 876,65 + 340 000 x 0,799 % = 3 593,25, and the reduction is 10 % of the 250 000 x
        // 0,799 % = 1 997,50 above the first start, so 199,75.
        const kvb::RemiseTranchesResult r = kvb::CalcRemiseTranches(c.base, 40, c.millesime, rule, false, 0);
        EXPECT_NEAR(r.reduction, c.reduction, 1e-9) << c.base << " " << c.millesime;
        EXPECT_NEAR(r.emolument, c.emolument, 1e-6) << c.base << " " << c.millesime;
        EXPECT_FALSE(r.rate40);
    }
    const kvb::RemiseTranchesResult r = kvb::CalcRemiseTranches(1000000, 40, 1, rule, false, 0);
    // The last bracket has no end of its own and is written up to the base. The rate shown is the
    // one applied, 10, not the 20 of the rule.
    EXPECT_EQ(r.detail, DetailLine("150 000,00", "600 000,00", "3 595,50", "10,00", "359,55") + u",\n"_qs +
                            DetailLine("600 000,00", "1 000 000,00", "3 196,00", "10,00", "319,60") + u"."_qs);
    // With the base under the first start no bracket is written and only the closing full stop
    // remains.
    EXPECT_EQ(kvb::CalcRemiseTranches(100000, 40, 1, rule, false, 0).detail, u"."_qs);
}

TEST_F(FeeReductionBracketsTest, FortyPercentAboveTenMillionsOnlyForAnR40Article)
{
    const QString rule = kvb::RemModRuleText({{150000, 10}, {10000000, 40}});
    // 78 701,50 at 10 % below ten millions, 15 980,00 above.
    EXPECT_NEAR(kvb::CalcRemiseTranches(12000000, 40, 1, rule, true, 0).reduction, 9468.15, 1e-9);
    SetR40(40);
    // The article's R40 flag is not enough: with the fifth argument false the top bracket is still
    // held to 10 %, 7 870,15 + 1 598,00. Flag and argument together give 7 870,15 + 6 392,00 = 14
    // 262,15.
    EXPECT_NEAR(kvb::CalcRemiseTranches(12000000, 40, 1, rule, false, 0).reduction, 9468.15, 1e-9);
    const kvb::RemiseTranchesResult r = kvb::CalcRemiseTranches(12000000, 40, 1, rule, true, 2);
    EXPECT_TRUE(r.rate40);
    EXPECT_NEAR(r.reduction, 14262.15, 1e-9);
    // Mode 2 tells only the brackets from ten millions up.
    EXPECT_EQ(r.detail, DetailLine("10 000 000,00", "12 000 000,00", "15 980,00", "40,00", "6 392,00") + u"."_qs);
    // A middle bracket computed to its end, the next one to the base.
    const QString three = kvb::RemModRuleText({{150000, 10}, {600000, 5}, {1000000, 2}});
    const kvb::RemiseTranchesResult m = kvb::CalcRemiseTranches(1200000, 40, 1, three, false, 0);
    // 3 595,50 at 10 %, 3 196,00 at 5 %, 1 598,00 at 2 %.
    EXPECT_NEAR(m.reduction, 359.55 + 159.80 + 31.96, 1e-9);
    EXPECT_EQ(m.detail.count(u'\n'), 2);
    // With three brackets a separator with a blank before the line break appears, unlike the one
    // in the two-bracket detail above.
    EXPECT_TRUE(m.detail.contains(u", \n"_qs));
}

TEST_F(FeeReductionBracketsTest, StoredRuleTextInOrderOfItsStarts)
{
    // The brackets are stored highest start first, so the text can only come out in order if the
    // reading sorts them.
    const int rule = Rule("D2020_", 1, "01/01/2021", "", {40}, {{600000, 20}, {100000, 10}});
    EXPECT_EQ(kvb::GetRemModRuleText(rule, 2), u"100 000,00=10,00;600 000,00=20,00"_qs);
    EXPECT_EQ(kvb::GetRemModRuleText(rule + 1, 2), QString());
}

class FeeReductionPanelTest : public FeeReductionTest {
protected:
    // A sale line of the base and computes the note.
    void Compute(const char* base)
    {
        // The price is left empty: the amount comes from article 40, named in the series cell.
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
    // Row 1 is still the current line, so computing again is enough to take in the new base and
    // hide the panel.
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
    // The deed date is back inside the rule's period, which leaves the account as the only reason
    // for no reduction.
    Tariff(0, "15/06/2018");
    kvb::CalculLine(note, true);
    EXPECT_FALSE(note.header.remObli);
    // The 1978 decree has no rule.
    note.SetCell(1, FeeCol::Compte, QStringLiteral("70620100"));
    // Account and date both fit the rule again, so only the choice of the 1978 decree can hide the
    // panel.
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
    // While the lines are not loaded the flag is cleared but the panel stays as it was, so the two
    // can disagree until then.
    kvb::MaintainPictECRET(note);
    EXPECT_FALSE(note.header.remObli);
    EXPECT_TRUE(note.reduction.visible);
}

} // namespace
