/*
 * Checks how amounts are shown, read back and rounded, in the euro and CFP settings. Small tables
 * fix the expected texts and values, and two long tests compare the direct roundings with the
 * slower path of formatting an amount and parsing its text. Those two share one generated set of
 * difficult amounts. Tests that change office settings hold an OfficeSettingsGuard while they do
 * so.
 */
#include "core/amounts/amounts.h"
#include "core/amounts/roundasshown.h"
#include "core/settings/amountsettings.h"
#include "tests/core/officesettingsguard.h"

#include <QDate>
#include <bit>
#include <cmath>
#include <random>
#include <vector>
#include <gtest/gtest.h>

namespace {

// In these formats the comma marks groups and the point marks decimals, whatever the display:
// 1234.56 comes out as "1 234,56".
const QString kAmountsTestEuroFormat = QStringLiteral("##,###,###,##0.00");
const QString kAmountsTestCfpFormat = QStringLiteral("#,###,###,###,##0");
// Three sections, for positive, negative and zero amounts; the last is a single space, so zero
// shows as a blank.
const QString kAmountsTestSignedFormat = QStringLiteral("##,###,###,##0.00;-##,###,###,##0.00; ");

} // namespace

TEST(FormatNum, FrenchSeparatorsSignsAndBlankZero)
{
    // Blank zero is judged on the rounded amount: -0.001 becomes zero and gives an empty text,
    // while 0.5 is shown. Halves go away from zero on both sides, so 0.125 gives 0,13 and -0.125
    // gives -0,13. A null value gives an empty text.
    const struct {
        platform::Variant value;
        QString format;
        bool blankZero;
        QString expected;
    } cases[] = {
        {1234.56, kAmountsTestEuroFormat, false, QStringLiteral("1 234,56")},
        {-1234567.891, kAmountsTestEuroFormat, false, QStringLiteral("-1 234 567,89")},
        {0.5, kAmountsTestEuroFormat, true, QStringLiteral("0,50")},
        {0.0, kAmountsTestEuroFormat, true, QString()},
        {0.0, kAmountsTestEuroFormat, false, QStringLiteral("0,00")},
        {-0.001, kAmountsTestEuroFormat, true, QString()},
        {0.125, kAmountsTestEuroFormat, false, QStringLiteral("0,13")},
        {-0.125, kAmountsTestEuroFormat, false, QStringLiteral("-0,13")},
        {1234567.5, kAmountsTestCfpFormat, false, QStringLiteral("1 234 568")},
        {0.0, kAmountsTestSignedFormat, false, QStringLiteral(" ")},
        {-5.0, kAmountsTestSignedFormat, false, QStringLiteral("-5,00")},
        {QStringLiteral("1234,5"), kAmountsTestEuroFormat, false, QStringLiteral("1 234,50")},
        {platform::Variant::Null(), kAmountsTestEuroFormat, false, QString()},
        {QDate(2024, 3, 5), QStringLiteral("DD/MM/YYYY"), false, QStringLiteral("05/03/2024")},
        {QDate(2024, 3, 5), QStringLiteral("YYYYMMDD"), false, QStringLiteral("20240305")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::FormatNum(c.value, c.format, c.blankZero), c.expected) << c.expected.toStdString();
}

TEST(ParseMt, ReadsTypedAndDisplayedAmounts)
{
    // A trailing D or minus sign makes the amount negative, and C leaves it positive. Text that is
    // not a decimal number gives 0, and so does one too large for a double, such as "1,5E999".
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"1 234,56", 1234.56},
        {"1234.56", 1234.56},
        {"1234,56", 1234.56},
        {"1 234,56 C", 1234.56},
        {"1\u00A0234,56", 1234.56},
        {"  -12,5 ", -12.5},
        {"125,00 D", -125},
        {"125,00-", -125},
        {".5%", 0.005},
        {".5", 0.5},
        {"5%", 5},
        {"1,5E3", 1500},
        {"&H1F", 0},
        {"", 0},
        {"abc", 0},
        {"1,5E999", 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(kvb::ParseMt(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(FormatMt, DebitCreditSuffixFollowsTheSetting)
{
    kvbtest::OfficeSettingsGuard guard;
    EXPECT_EQ(kvb::FormatMtDC(-12.5, kAmountsTestEuroFormat), QStringLiteral("12,50 D"));
    // Zero counts as a credit.
    EXPECT_EQ(kvb::FormatMtDC(0, kAmountsTestEuroFormat), QStringLiteral("0,00 C"));
    EXPECT_EQ(kvb::FormatMtDC(1500, kAmountsTestEuroFormat), QStringLiteral("1 500,00 C"));

    // FormatMt keeps the sign until SetSaisieDC turns the suffix on, so this check has to come
    // before that call.
    EXPECT_EQ(kvb::FormatMt(-12.5, kAmountsTestEuroFormat), QStringLiteral("-12,50"));
    kvb::SetSaisieDC(true);
    EXPECT_EQ(kvb::FormatMt(-12.5, kAmountsTestEuroFormat), QStringLiteral("12,50 D"));
}

TEST(ParseSoldeText, ReadsBackTheDisplayedBalanceWithItsSign)
{
    kvbtest::OfficeSettingsGuard guard;
    for (const bool saisieDC : {false, true}) {
        kvb::SetSaisieDC(saisieDC);
        // A debit, zero and a credit are tried in both displays: -125 is read back from "-125,00"
        // and then from "125,00 D".
        for (const double balance : {-125.0, 0.0, 3400.1}) {
            EXPECT_DOUBLE_EQ(kvb::ParseSoldeText(kvb::FormatMt(balance, kAmountsTestEuroFormat)), balance)
                << balance << (saisieDC ? " D/C" : " signed");
        }
    }
}

TEST(RoundMtFormat, RoundsHalvesAwayFromZeroToTheAmountPrecision)
{
    // Mode 0 rounds to the amount format, mode 1 to tenths and mode 2 to whole units. 2.675 is
    // stored slightly below its decimal value, yet must give 2.68: the rounding follows the
    // decimal digits, not the binary remainder.
    const struct {
        double amount;
        int mode;
        double expected;
    } cases[] = {
        {2.675, 0, 2.68}, {0.125, 0, 0.13}, {-0.125, 0, -0.13}, {1.004, 0, 1.0},
        {1.24, 1, 1.2},   {1.25, 1, 1.3},   {-1.25, 1, -1.3},   {0.04, 1, 0.0},
        {1.45, 2, 1.0},   {1.5, 2, 2.0},    {-2.5, 2, -3.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(kvb::RoundMtFormat(c.amount, c.mode), c.expected) << c.amount << " mode " << c.mode;

    kvbtest::OfficeSettingsGuard guard;
    guard.cfpOffice();
    // In a CFP office mode 0 has no decimals, so the half is now at 0.5 of a unit.
    EXPECT_DOUBLE_EQ(kvb::RoundMtFormat(1234.5, 0), 1235);
    EXPECT_DOUBLE_EQ(kvb::RoundMtFormat(1234.49, 0), 1234);
}

namespace {

// Running sums of cents (with their binary tails), halves and near halves, large and negative
// amounts.
std::vector<double> amountsTestEdgeAmounts()
{
    // Negative zero is listed because the comparisons are made on bits, where it differs from 0.0.
    std::vector<double> amounts = {0.0, -0.0, 0.005, -0.005, 0.0049999, 1.005, 2.675, 1e9, -1e9 + 0.125,
                                   123456789.125, 999999999.995, 1e15 + 0.5, 0.5, -0.5, 1.5, 12.345, -12.345,
                                   5432109876.545, 999999999999.995, 1e12 - 0.125};
    // A fixed seed gives the same sequence on each run, so a failing amount can be found again.
    std::mt19937 random(20261215);
    double sum = 0;
    double large = 1e9; // a listing's running totals, past a billion up to a thousand billion
    for (int i = 0; i < 20000; ++i) {
        // Adds between -10000.00 and 10000.00. The sum is never rounded, so it gathers the small
        // binary errors that real running totals have.
        sum += double(int(random() % 2000001) - 1000000) / 100.0;
        amounts.push_back(sum);
        large += double(random() % 10000000000ULL) / 100.0;
        amounts.push_back(large);
        amounts.push_back(-large - 0.005);
        amounts.push_back(large + 0.0049999);
        amounts.push_back(sum * 1.0000001);
        // Values from -100 to 100 in thousandths, moved by 0.0005, fall close to half cents on
        // either side, such as 0.0045 and 0.0055.
        amounts.push_back(double(int(random() % 200001) - 100000) / 1000.0 + 0.0005);
        // Dividing by a power of two, up to 2 to the 39th, gives amounts from tiny to large with
        // long binary fractions.
        amounts.push_back(std::ldexp(double(random()), -int(random() % 40)));
    }
    return amounts;
}

} // namespace

// Every rounding equals the amount's text read back, bit for bit, whatever way it is worked out:
// running sums of cents (with their binary tails), halves and near halves, large and negative
// amounts, in both amount formats.
TEST(RoundMtFormat, EqualsTheTextReadBack)
{
    const std::vector<double> amounts = amountsTestEdgeAmounts();
    kvbtest::OfficeSettingsGuard guard;
    // The euro pass comes first, because the loop switches to CFP and does not switch back.
    for (const bool cfp : {false, true}) {
        if (cfp)
            guard.cfpOffice();
        for (const double amount : amounts) {
            const double text = kvb::ParseMt(kvb::FormatNum(amount, kvb::AmountFormat()));
            const double rounded = kvb::RoundMtFormat(amount, 0);
            // Comparing bits also tells 0.0 from -0.0, which an ordinary comparison of doubles
            // treats as equal.
            ASSERT_EQ(std::bit_cast<quint64>(rounded), std::bit_cast<quint64>(text)) << amount << (cfp ? " CFP" : "");
            // Mode 1 rounds twice: to tenths, then to the amount format. In the CFP pass 1.45
            // becomes 1.5 and then 2, where a single rounding would give 1.
            const double tenths = kvb::ParseMt(kvb::FormatNum(amount, QStringLiteral("############.#")));
            ASSERT_EQ(std::bit_cast<quint64>(kvb::RoundMtFormat(amount, 1)),
                      std::bit_cast<quint64>(kvb::ParseMt(kvb::FormatNum(tenths, kvb::AmountFormat()))))
                << amount;
        }
    }
}

// The formats a fee note's quantities and totals are shown with (blanks between groups, a blank
// zero section), some that must keep reading their text, and whole and fractional quantities
// summed step by step as a note's increments add them.
TEST(RoundAsShown, EqualsTheTextReadBack)
{
    std::vector<double> amounts = amountsTestEdgeAmounts();
    double quantity = 0;
    for (int step = 0; step < 3000; ++step) {
        // Each sum is rounded before the next step, as on a note: 1.00, then 1.335 becomes 1.34,
        // then 1.675 becomes 1.68.
        quantity = kvb::RoundAsShown(quantity + (step % 3 == 0 ? 1.0 : 0.335), QStringLiteral("### ### ##0.00"));
        amounts.push_back(quantity);
        amounts.push_back(-quantity + 0.005);
        // Whole quantities up to about three billion, to fill several digit groups.
        amounts.push_back(double(step) * 1000003.0);
    }
    // The formats differ in group sign, number of sections and decimals. Where zero is shown as
    // nothing, the empty text must still read back as 0.
    const QString formats[] = {
        QStringLiteral("### ### ###"),
        QStringLiteral("### ### ##0.00"),
        QStringLiteral("###,###,##0.00;;\\"),
        kvb::AmountFormatBlankZero(),
        QStringLiteral("##,###,###,##0.00;-##,###,###,##0.00; "),
        QStringLiteral("0.00 %"),
        QStringLiteral("#,##0.00;;"),
        QStringLiteral("#.##0,00"),
    };
    for (const QString& format : formats) {
        for (const double amount : amounts) {
            ASSERT_EQ(std::bit_cast<quint64>(kvb::RoundAsShown(amount, format)),
                      std::bit_cast<quint64>(kvb::ParseMt(kvb::FormatNum(amount, format))))
                << amount << " " << format.toStdString();
        }
    }
}

TEST(MaxMtAllowed, ByKindAndArea)
{
    kvbtest::OfficeSettingsGuard guard;
    // Kind 2 allows ten times as much as kind 1, and an unknown kind gives 0.
    EXPECT_DOUBLE_EQ(kvb::MaxMtAllowed(1), 99999999.99);
    EXPECT_DOUBLE_EQ(kvb::MaxMtAllowed(2), 999999999.99);
    EXPECT_DOUBLE_EQ(kvb::MaxMtAllowed(3), 0);
    guard.cfpOffice();
    // In a CFP office these kinds share one limit, without decimals.
    for (const int kind : {0, 1, 2})
        EXPECT_DOUBLE_EQ(kvb::MaxMtAllowed(kind), 9999999999.0) << kind;
}
