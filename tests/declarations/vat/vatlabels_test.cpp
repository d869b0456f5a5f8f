// The texts of the VAT return aid: rates read from labels, their patterns, the fee notes of a
// "461" label, the prefixes of parameter 56 and the month names.
#include "declarations/vat/vatlabels.h"

#include <gtest/gtest.h>

namespace {

using namespace kvb::declarations;

TEST(VatLabels, RateOfALabel)
{
    const struct {
        const char* label;
        const char* rate;
    } cases[] = {
        {"TVA19,60*1 000,00", "19.6"}, {"TVA5,50*200,00", "5.5"}, {"TVA20*10,00", "20"},
        {"TVA0*15,00", "0"},           // a zero rate is told by its "0"
        {"TVA 0*15,00", "0"},          {"TVA 5,50*200,00", "5.5"}, // a blank after "TVA" is passed over
        {"TVA19,60", ""},              // no base: no rate
        {"REPORT N°12", ""},           {"TVA SUR FACTURE", ""},
        {"E152,45/TVA20,00*500,00", "20"}, // the amount head goes first
    };
    for (const auto& c : cases)
        EXPECT_EQ(RateTextOfLabel(QString::fromUtf8(c.label)), QString::fromUtf8(c.rate)) << c.label;
}

TEST(VatLabels, FivePatternsOfARate)
{
    EXPECT_EQ(RatePatterns(QStringLiteral("19.6")),
              QStringList({"19.6", "19.60", "19,60", "19,6", " 19,60"}));
    EXPECT_EQ(RatePatterns(QStringLiteral("20")), QStringList({"20", "200", "20,00", "20,", " 20,00"}));
}

TEST(VatLabels, PlainNumberText)
{
    EXPECT_EQ(PlainNumberText(19.6), QStringLiteral(" 19.6"));
    EXPECT_EQ(PlainNumberText(20), QStringLiteral(" 20"));
    EXPECT_EQ(PlainNumberText(-2.5), QStringLiteral("-2.5"));
}

TEST(VatLabels, FeeNotesOfA461Label)
{
    EXPECT_EQ(FeeNoteNumbersOfLabel(QStringLiteral("461000 REP -1234 DUPONT -5678 MARTIN")), QStringList({"1234", "5678"}));
    // The text is trimmed after each "-": a number at the very end is followed by no blank.
    EXPECT_EQ(FeeNoteNumbersOfLabel(QStringLiteral("461000 REP -1234 -5678 ")), QStringList({"1234"}));
    EXPECT_EQ(FeeNoteNumbersOfLabel(QStringLiteral("461000 REP -1234")), QStringList()); // no blank after it
    EXPECT_EQ(FeeNoteNumbersOfLabel(QStringLiteral("461")), QStringList());
}

TEST(VatLabels, PrefixesOfParameter56)
{
    const struct {
        const char* ncpt;
        const char* list;
        bool excluded;
    } cases[] = {
        {"70690000", "7069; 7088", true}, {"70880000", "7069; 7088", true}, {"70610000", "7069; 7088", false},
        {"70610000", "", false},          {"70610000", ";;7061", true},    {"7", "70", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExcludedByPrefixList(QString::fromLatin1(c.ncpt), QString::fromLatin1(c.list)), c.excluded)
            << c.ncpt << " / " << c.list;
}

TEST(VatLabels, MonthNamesComeFromTheTable)
{
    EXPECT_EQ(FrenchMonthName(3).toUpper(), QStringLiteral("MARS"));
    EXPECT_EQ(FrenchMonthName(8), QStringLiteral("août"));
    EXPECT_EQ(FrenchMonthAbbreviation(1), QStringLiteral("janv."));
    EXPECT_EQ(FrenchMonthAbbreviation(3), QStringLiteral("mars"));
    EXPECT_EQ(FrenchMonthName(13), QString());
}

} // namespace
