/*
 * Checks the text helpers of the tariff build without a database: the sort key, the scale made
 * from a values line, the upper bound read from a remark and the check of figures.
 * TariffNumberFault acts as the gate before TariffScale, and the fuzzed test runs them in that
 * order on damaged lines. The remaining tests compare chosen inputs with their exact results.
 */
#include "schema/tariffbuild/tarifftexts.h"

#include "schema/tariffbuild/tariffcsv.h"
#include "tests/support/mutations.h"

#include <gtest/gtest.h>

namespace {

TEST(TariffTextsTest, TheSortKeyPadsTheArticleNumber)
{
    // Padding to three digits makes text order follow number order: 095 comes before 171, whereas
    // 95 would come after it. The second number is padded for 95 and 96, but stays as typed for 7
    // and 148, where a space is added at the end.
    const struct {
        const char* reference;
        const char* ordre;
    } cases[] = {
        {"A. 444-95 12", "A. 444-095 012"},
        {"A. 444-96 3", "A. 444-096 003"},
        {"A. 444-171", "A. 444-171 "},
        {"A. 444-148 1 / T146", "A. 444-148 1 / T146 "},
        {"A. 444-XXX prop.", "A. 444-XXX prop. "},
        {"A. 444-7 2", "A. 444-007 2 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::TariffOrdre(QString::fromUtf8(c.reference)), QString::fromUtf8(c.ordre)) << c.reference;
}

TEST(TariffTextsTest, AScaleEndsAtItsOpenBracket)
{
    // limit, rate of brackets 1 to 4 in columns 3 to 10
    EXPECT_EQ(kvb::TariffScale(QStringLiteral("A;1;6500;3,945;17000;1,627;60000;1,085;;0,814"), false),
              QStringLiteral("S;3.945;6500;1.627;17000;1.085;60000;0.814;"));
    // No limit and a rate of 0 mean that there is no scale at all, so the result is empty.
    EXPECT_EQ(kvb::TariffScale(QStringLiteral("A;1;;0"), false), QString());
    // The 2020 files give an open third bracket its rate in column 10.
    EXPECT_EQ(kvb::TariffScale(QStringLiteral("A;1;6500;3,87;17000;1,596;;9;;0,799"), true), QStringLiteral("S;3.87;6500;1.596;17000;0.799;"));
    // Same line without the flag: the open third bracket takes the 9 of column 8, and column 10 is
    // ignored.
    EXPECT_EQ(kvb::TariffScale(QStringLiteral("A;1;6500;3,87;17000;1,596;;9;;0,799"), false), QStringLiteral("S;3.87;6500;1.596;17000;9;"));
}

TEST(TariffTextsTest, BaseRemarksGiveTheUpperBoundOfTheirRange)
{
    QString kept;
    EXPECT_EQ(kvb::AssietteThreshold(QStringLiteral("Assiette inférieure à 6500"), kept), QStringLiteral("6500"));
    EXPECT_EQ(kvb::AssietteThreshold(QStringLiteral("Assiette supérieure à 6500 et inférieure à 17000"), kept), QStringLiteral("17000"));
    // A range without an upper bound gives an empty text, not its lower bound of 17000.
    EXPECT_EQ(kvb::AssietteThreshold(QStringLiteral("Assiette supérieure à 17000"), kept), QString());
    EXPECT_EQ(kvb::AssietteThreshold(QStringLiteral("ASSIETTE jusqu'à 8000 €"), kept), QStringLiteral("8000"));
}

// Thousands of damaged copies of a good values line: a line taken has every figure written as one,
// and its scale holds plain numbers only.
TEST(TariffTextsTest, FuzzedValuesLinesHoldNoGarbageFigure)
{
    const QByteArray good = "A. 444-65 1;11;6500;2,630;17000;1,085;60000;0,723;;0,542;115,39;Assiette supérieure à 6500 et plus;;;;;;100;1";
    QRandomGenerator random(2030);
    int taken = 0;
    for (int round = 0; round < 3000; ++round) {
        const QString line = QString::fromLatin1(kvbtest::Mutate(good, random));
        if (!kvb::TariffNumberFault(line).isEmpty())
            continue;
        ++taken;
        // These are the rates, with at most three decimals and no more than 100. The next loop
        // takes the amounts, with two decimals.
        for (const int column : {4, 6, 8, 10, 19}) {
            const QString text = kvb::CsvColumn(line, column).trimmed();
            EXPECT_TRUE(text.isEmpty() || kvbtest::OracleAmount(text, QStringLiteral(","), 3, false, false, 100)) << line.toStdString();
        }
        for (const int column : {3, 5, 7, 9, 11, 18}) {
            const QString text = kvb::CsvColumn(line, column).trimmed();
            EXPECT_TRUE(text.isEmpty() || kvbtest::OracleAmount(text, QStringLiteral(","), 2, false, true)) << line.toStdString();
        }
        const QString scale = kvb::TariffScale(line, false);
        EXPECT_FALSE(scale.contains(QLatin1String("e")) || scale.contains(QLatin1String("inf")) || scale.contains(QLatin1String("nan")))
            << scale.toStdString();
    }
    // Without this, a check that refused all the lines would pass unnoticed.
    EXPECT_GT(taken, 0);
}

TEST(TariffTextsTest, EveryFigureOfAValuesLineIsReadStrictly)
{
    // The fault is the bad figure as typed, empty for a sound line. 3,9451 has a fourth decimal,
    // 100,5 is too high for a rate, 65O0 holds a letter O, and 65E3 stands inside the remark,
    // which is checked as well.
    const struct {
        const char* line;
        const char* fault;
    } cases[] = {
        {"A;1;6500;3,945;17000;1,627;60000;1,085;;0,814;;;;;;;;;", ""},
        {"A;1;;;;;;;;;115,39;Assiette supérieure à 6500 et inférieure à 17000", ""},
        {"A;1;6500;3,9451", "3,9451"},
        {"A;1;6500;100,5", "100,5"},
        {"A;1;6500;1,5E300", "1,5E300"},
        {"A;1;65O0;1", "65O0"},
        {"A;1;6500;1;1.000.000,00;1", "1.000.000,00"},
        {"A;1;;;;;;;;;12O,50", "12O,50"},
        {"A;1;;;;;;;;;-5", "-5"},
        {"A;1;;;;;;;;;12345678901234567890123", "12345678901234567890123"},
        {"A;1;;;;;;;;;;;;;;;;1,5A8;2", "1,5A8"},
        {"A;1;;;;;;;;;;;;;;;;100;2x", "2x"},
        {"A;1;;;;;;;;;10;Assiette supérieure à 65E3 et plus", "65E3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::TariffNumberFault(QString::fromUtf8(c.line)), QString::fromUtf8(c.fault)) << c.line;
}

} // namespace
