// The statistics code of a fee line and its sale codes, the sale panel and the stamps, as tables.
#include "fees/notedialogs/salepanel.h"
#include "fees/notedialogs/stampsplit.h"
#include "fees/notedialogs/statcode.h"

#include <gtest/gtest.h>

namespace {

TEST(StatCode, ALineTariffPreselectsItsItem)
{
    const struct {
        const char* tarif;
        int index;
        const char* codeText;
    } cases[] = {
        {"92", 15, ""}, {"TI/92", 15, ""}, {" ti/58i ", 7, ""}, {"44II", 6, ""}, {"123", 16, "123"}, {"", 16, ""}, {"ABC", 16, ""},
    };
    for (const auto& c : cases) {
        const kvb::StatPreselection p = kvb::PreselectStatItem(QString::fromLatin1(c.tarif));
        EXPECT_EQ(p.index, c.index) << c.tarif;
        EXPECT_EQ(p.codeText, QString::fromLatin1(c.codeText)) << c.tarif;
    }
    EXPECT_TRUE(kvb::StatItemIsSale(15));
    EXPECT_FALSE(kvb::StatItemIsSale(16));
    EXPECT_FALSE(kvb::StatItemIsSale(7));
}

TEST(StatCode, TheCodeBoxIsAcceptedAsXxOrANumberAboveZero)
{
    const struct {
        const char* text;
        bool accepted;
        const char* number;
    } cases[] = {
        {"XX", true, "XX"}, {"12", true, "12"}, {"ABC", false, "ABC"}, {"10.X", true, "10.X"},
        {"44II", true, "44II"}, {"12-3", true, "12"}, {"0", false, "0"}, {"", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::IsStatCodeAccepted(QString::fromLatin1(c.text)), c.accepted) << c.text;
        EXPECT_EQ(kvb::StatCodeNumber(QString::fromLatin1(c.text)), QString::fromLatin1(c.number)) << c.text;
    }
}

TEST(StatCode, SaleCodesReadAndWrittenByIndex)
{
    EXPECT_EQ(kvb::StatNeufIndex(""), 0);
    EXPECT_EQ(kvb::StatNeufIndex("A"), 1);
    EXPECT_EQ(kvb::StatNegoIndex(""), 0);
    EXPECT_EQ(kvb::StatNegoIndex("O"), 1);
    EXPECT_EQ(kvb::StatNegoIndex("A"), 2);
    EXPECT_EQ(kvb::StatTypeIndex(""), 0);
    EXPECT_EQ(kvb::StatTypeIndex("AG"), 3);
    EXPECT_EQ(kvb::StatTypeIndex("Z"), -1);
    EXPECT_EQ(kvb::StatCodesFromIndexes(1, 2, 3), (kvb::StatSaleCodes{"A", "A", "AG"}));
    EXPECT_EQ(kvb::StatCodesFromIndexes(0, 1, 5), (kvb::StatSaleCodes{"N", "O", "X"}));
}

TEST(StatCode, SyncStatCombosBothWays)
{
    const struct {
        const char* type;
        const char* neuf;
        const char* nego;
        int typeCombo;
        int neufCombo;
        int negoCombo;
    } toCombos[] = {
        {"M", "N", "N", 0, 0, 0}, {"AG", "A", "O", 3, 1, 1}, {"X", "", "A", 5, 1, 2}, {"", "N", "", 5, 0, 0}, {"T", "Z", "Z", 4, 1, 0},
    };
    for (const auto& c : toCombos) {
        QString type = QString::fromLatin1(c.type), neuf = QString::fromLatin1(c.neuf), nego = QString::fromLatin1(c.nego);
        int t = -9, n = -9, g = -9;
        kvb::SyncStatCombos(true, type, t, neuf, n, nego, g);
        EXPECT_EQ(t, c.typeCombo) << c.type;
        EXPECT_EQ(n, c.neufCombo) << c.neuf;
        EXPECT_EQ(g, c.negoCombo) << c.nego;
    }
    const struct {
        int typeCombo;
        int neufCombo;
        int negoCombo;
        const char* type;
        const char* neuf;
        const char* nego;
    } toCodes[] = {
        {0, 0, 0, "M", "N", "N"}, {1, 1, 1, "AP", "A", "O"}, {4, 1, 2, "T", "A", "A"}, {5, 0, 0, "X", "N", "N"}, {-1, -1, -1, "M", "A", "N"},
    };
    for (const auto& c : toCodes) {
        QString type, neuf, nego;
        int t = c.typeCombo, n = c.neufCombo, g = c.negoCombo;
        kvb::SyncStatCombos(false, type, t, neuf, n, nego, g);
        EXPECT_EQ(type, QString::fromLatin1(c.type)) << c.typeCombo;
        EXPECT_EQ(neuf, QString::fromLatin1(c.neuf)) << c.neufCombo;
        EXPECT_EQ(nego, QString::fromLatin1(c.nego)) << c.negoCombo;
    }
}

TEST(SalePanel, CombosChangeTheLineCodesAndSayWhetherTheyDiffered)
{
    kvb::StatSaleCodes line{"N", "N", "M"};
    EXPECT_FALSE(kvb::ApplySaleCombos(0, 0, 0, line));
    EXPECT_TRUE(kvb::ApplySaleCombos(3, 1, 2, line));
    EXPECT_EQ(line, (kvb::StatSaleCodes{"A", "A", "AG"}));
}

TEST(StampSplit, AskedBefore2006Only)
{
    EXPECT_TRUE(kvb::StampsAsked("31/12/2005"));
    EXPECT_FALSE(kvb::StampsAsked("01/01/2006"));
    EXPECT_FALSE(kvb::StampsAsked("15/03/2014"));
    EXPECT_TRUE(kvb::StampsAsked(""));
}

TEST(StampSplit, AmountsAcceptedAsTheProgramWritesThem)
{
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"", true},     {"  ", true},   {"12", true},    {"12.5", true},  {".5", true},  {"-3", true},   {"0", true},
        {"012", false}, {"12.50", false}, {"0.5", false}, {"1,5", false}, {"12 ", false}, {"abc", false}, {"12.", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::IsStampAmountValid(QString::fromLatin1(c.text)), c.valid) << '"' << c.text << '"';
}

// What the note and the template hand to the stamps dialog is what it accepts back.
TEST(StampSplit, AmountsWrittenAsTheDialogTakesThem)
{
    const struct {
        double amount;
        const char* text;
    } cases[] = {{0, ""}, {12, "12"}, {1000, "1000"}, {1234567.5, "1234567.5"}, {0.5, ".5"}, {-3, "-3"}, {-0.25, "-.25"}};
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::StampAmountText(c.amount), QString::fromLatin1(c.text)) << c.amount;
        EXPECT_TRUE(kvb::IsStampAmountValid(kvb::StampAmountText(c.amount))) << c.amount;
    }
}

} // namespace
