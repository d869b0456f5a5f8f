/*
 * Checks the rules behind the CRPCEN declaration's entry screens without opening one: formulas
 * over a map of field code to typed text, the check run on a field, the period proposed from the
 * accounting date, and the codes and rewriting of grid cells. The rules are free functions that
 * work on the text passed to them, so most tests are plain tables of input and expected result.
 * Only the field rules need a database, because they complete short dates from the stored
 * accounting date.
 */
#include "core/records/prefs/prefs.h"
#include "declarations/crpcen/crpcenfields.h"
#include "declarations/crpcen/crpcenrules.h"
#include "tests/schema/schemadbfixture.h"

#include <gtest/gtest.h>

namespace {

using kvb::CrpcenExit;
using kvb::CrpcenValues;

// A term "Tn" reads the text of field n, spaces and decimal comma included; a bare number is a
// constant. Operators apply strictly in the order written, so T2+T3*2 is (10 000 + 250) * 2 = 20
// 500 and not 10 500.
TEST(CrpcenFormulas, ReadLeftToRightRoundedToTheEuro)
{
    const CrpcenValues values{{"2", "10 000"}, {"3", "250"}, {"4", "9 750,00"}, {"5", "12,50"}, {"9", "3"}, {"10", "0"}};
    const struct {
        const char* formula;
        double expected;
    } cases[] = {
        {"T2-T3", 9750},
        {"T4*T5/100", 1219},  // 1 218,75 rounded away from zero
        {"T2+T3*2", 20500},   // no precedence
        {"T9/T10", 0},        // division by zero
        {"T9/T10+7", 7},      // the running value goes on from 0
        {"T8+T2", 10000},     // a code no field carries counts 0
        {"t2-1,5", 9999},     // terms upper-cased, numbers parsed; 9 998,5 away from zero
        {"T3-T2", -9750},
    };
    // Exact comparison of doubles is sound here because every result is rounded to a whole euro.
    for (const auto& c : cases)
        EXPECT_EQ(kvb::EvaluateCrpcenFormula(QString::fromUtf8(c.formula), values), c.expected) << c.formula;
}

// Computed fields feed one another, and one of them depends on a field further down. A single pass
// in field order would read field 22 while it is still empty and leave field 7 wrong.
TEST(CrpcenFormulas, SecondPassSettlesFieldsPlacedLater)
{
    // Field 7 copies field 22, which comes later on the salaries page.
    CrpcenValues values{{"2", "10 000"}, {"3", "250"}, {"5", "12,50"}, {"18", "2 000"}, {"21", "10,00"}};
    // Field 6 is 12,50 % of 9 750, that is 1 218,75 rounded to 1 219. Field 22 is 10 % of 2 000,
    // that is 200, which field 7 then repeats. Field 16 shows 1 419, equal to 1 219 + 200. Fields
    // without input are written as "0,00", not left empty.
    kvb::MaintainCrpcenFormulas(values);
    const std::pair<const char*, const char*> expected[] = {
        {"4", "9 750,00"}, {"6", "1 219,00"}, {"20", "2 000,00"}, {"22", "200,00"}, {"7", "200,00"},
        {"11", "0,00"},    {"15", "0,00"},    {"16", "1 419,00"}, {"104", "0,00"},
    };
    for (const auto& [code, text] : expected)
        EXPECT_EQ(values.value(QString::fromLatin1(code)), QString::fromUtf8(text)) << code;
}

// The accounting date is fixed in 2026 so that a date typed without its year, "20/03", becomes
// 20/03/2026.
class CrpcenFieldRule : public kvbtest::SchemaDbTest {
protected:
    void SetUp() override
    {
        SchemaDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/03/2026"));
    }
};

TEST_F(CrpcenFieldRule, RewritesOrRefusesWithItsMessage)
{
    const QString whole = QStringLiteral("Cette zone doit obligatoirement contenir un nombre entier ou 0 !");
    const QString rate = QStringLiteral("Le taux est obligatoire !");
    const QString date = QStringLiteral("La date est obligatoire !");
    // These are the bases the rates are judged by: field 4 is not zero, so rate 5 is compulsory,
    // while the empty 9 and the zero 25 let rates 10 and 26 stay blank.
    const CrpcenValues values{{"4", "9 750,00"}, {"9", ""}, {"25", "0,00"}};
    // The last column has two uses: the rewritten text when accepted, or a short key ("rate",
    // "date", "whole") for the expected message when refused. The exit matters too: an empty field
    // 101 is refused on Enter but passes on Leave.
    const struct {
        const char* code;
        const char* typed;
        CrpcenExit exit;
        bool accepted;
        const char* text; // rewritten, or the message when refused
    } cases[] = {
        {"2", "10000,4", CrpcenExit::Leave, true, "10000"},
        {"2", "1 234,5", CrpcenExit::Leave, true, "1235"},
        {"2", "0", CrpcenExit::Leave, true, ""},
        {"5", "12,5", CrpcenExit::Leave, true, "12,50"},
        {"5", "", CrpcenExit::Leave, false, "rate"},  // its base 4 is not zero
        {"5", "0", CrpcenExit::Leave, false, "rate"}, // a zero rate is emptied first
        {"10", "", CrpcenExit::Leave, true, ""},      // its base 9 is empty
        {"26", "", CrpcenExit::Enter, true, ""},      // its base 25 is zero
        {"1", "12", CrpcenExit::Enter, true, "12"},
        {"1", "0", CrpcenExit::Enter, true, "0"},
        {"1", "012", CrpcenExit::Enter, false, "whole"},
        {"1", "1 200", CrpcenExit::Enter, false, "whole"},
        {"101", "2,5", CrpcenExit::Leave, false, "whole"},
        {"101", "", CrpcenExit::Enter, false, "whole"},
        {"101", "", CrpcenExit::Leave, true, ""},
        {"17", "20/03", CrpcenExit::Leave, true, "20/03/2026"},
        {"121", "", CrpcenExit::Leave, false, "date"},
        {"17", "45/13", CrpcenExit::Leave, false, "date"},
        {"CHEQUE1", "x", CrpcenExit::Enter, true, "x"}, // not a text field: always passes
    };
    for (const auto& c : cases) {
        // The text is passed by reference and may be rewritten, so each case starts from a fresh
        // copy.
        QString text = QString::fromUtf8(c.typed);
        QString message;
        const bool accepted = kvb::ValidateCrpcenField(QString::fromLatin1(c.code), text, c.exit, values, message);
        EXPECT_EQ(accepted, c.accepted) << c.code << " " << c.typed;
        if (c.accepted) {
            EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.code << " " << c.typed;
            continue;
        }
        const QString expected = QString::fromLatin1(c.text);
        EXPECT_EQ(message, expected == QLatin1String("rate") ? rate : expected == QLatin1String("date") ? date : whole)
            << c.code << " " << c.typed;
        // This holds even where the rule empties the value before judging it: the refused "0" in
        // field 5 is still "0" afterwards.
        EXPECT_EQ(text, QString::fromUtf8(c.typed)) << "a refused field keeps what was typed";
    }
}

TEST(CrpcenPeriod, PresetFromTheAccountingDate)
{
    // Months and quarters count from 0. The cases show the previous month up to the 10th (10
    // October gives 8, September), two months back in the middle of the month, and the current
    // month from the 25th (25 December gives 11).
    const struct {
        QDate date;
        int month;
        int quarter;
    } cases[] = {
        {QDate(2026, 3, 12), 0, 0},  // between the 11th and the 24th: January
        {QDate(2026, 3, 27), 2, 0},  // March
        {QDate(2026, 3, 5), 1, 0},   // February
        {QDate(2026, 1, 5), -1, -1}, // no month before January: left alone
        {QDate(2026, 5, 27), 4, 1},
        {QDate(2026, 4, 5), 2, 0},
        {QDate(2026, 12, 25), 11, 3},
        {QDate(2026, 10, 10), 8, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::CrpcenPresetMonth(c.date), c.month) << c.date.toString().toStdString();
        // The quarter is the month divided by three, except that -1 must stay -1; plain integer
        // division would turn it into 0, the first quarter.
        EXPECT_EQ(kvb::CrpcenQuarterOf(c.month), c.quarter) << c.date.toString().toStdString();
    }
}

TEST(CrpcenPeriod, MonthsAndQuartersOfTheYear)
{
    // The lists use the same 0-based positions as the preset: index 1 is February, the value
    // expected above for 5 March.
    const QStringList months = kvb::CrpcenMonths(2026);
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.first(), QStringLiteral("JANVIER 2026"));
    EXPECT_EQ(months.at(1), QStringLiteral("FÉVRIER 2026"));
    EXPECT_EQ(months.last(), QStringLiteral("DÉCEMBRE 2026"));
    EXPECT_EQ(kvb::CrpcenQuarters(2026),
              QStringList({"1er TRIMESTRE 2026", "2ème TRIMESTRE 2026", "3ème TRIMESTRE 2026", "4ème TRIMESTRE 2026"}));
}

TEST(CrpcenGrids, CellCodesTypesAndRewriting)
{
    // Grid, line and column are each padded to two digits, with the column after the slash. The
    // store uses these codes, prefixed the same way, as row keys, so a change of format would
    // orphan saved cells.
    EXPECT_EQ(kvb::CrpcenCellCode(2, 5, 0), QStringLiteral("LT02-05/00"));
    EXPECT_EQ(kvb::CrpcenCellCode(0, 12, 1), QStringLiteral("LT00-12/01"));
    EXPECT_EQ(kvb::CrpcenCellType(0, 0), 0);
    EXPECT_EQ(kvb::CrpcenCellType(1, 1), -1);
    EXPECT_EQ(kvb::CrpcenCellType(3, 4), -2);

    // The format depends on grid and column together: column 3 is a date in grid 2 but an amount
    // in grid 3. Numbers in column 1 are padded to six digits and those in column 2 to thirteen, a
    // zero becomes empty, and text that is no date is dropped.
    const struct {
        int grid;
        int column;
        const char* typed;
        const char* kept;
    } cases[] = {
        {0, 0, "Dupont Jean", "Dupont Jean"},
        {0, 1, "1234,5", "1 235,00"},
        {1, 1, "0", ""},
        {2, 1, "42", "000042"},
        {3, 1, "0", ""},
        {2, 2, "71", "0000000000071"},
        {3, 2, "1750575123456", "1750575123456"},
        {2, 3, "1/2/2026", "01/02/2026"},
        {2, 4, "pas une date", ""},
        {3, 4, "15/09/2026", "15/09/2026"},
        {3, 3, "35", "35,00"},
        {3, 3, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::RewriteCrpcenCell(c.grid, c.column, QString::fromUtf8(c.typed)), QString::fromUtf8(c.kept))
            << c.grid << "/" << c.column << " " << c.typed;

    // The sum is rounded once at the end: 1 250,60 gives 1 251. Rounding each salary first would
    // give 1 250. The empty cell counts as zero.
    EXPECT_EQ(kvb::SumCrpcenSalaries({"1 000,00", "", "250,40", "0,20"}), QStringLiteral("1 251,00"));
}

} // namespace
