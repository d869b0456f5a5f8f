/*
 * Runs the piece, amount and label functions on plain values, with no database. A typed amount
 * becomes a ZuqAmount through ValidZuqAmount or ReadZuqAmount, and ZuqLabelWithHead then uses it
 * to write, replace or remove the head of a label. Only the currency test touches the global
 * settings, which it must put back.
 */
#include "entry/simplified/zuqoperation.h"
#include "entry/simplified/zuqvoucher.h"

#include "core/settings/globalsettings.h"

#include <gtest/gtest.h>

namespace {

TEST(ZuqOperationTest, PiecesByKindAndAccounts)
{
    const struct {
        const char* typed;
        const char* debit;
        const char* credit;
        bool valid;
        const char* piece;
    } cases[] = {
        {" 12 ", "4110-000123", "70610000", true, "12"},
        {"r45", "53000000", "70610000", true, "R000045"},
        {"l7", "4110-000123", "51200000", true, "L000007"},
        {"v12", "4110-000123", "51200000", true, "V000012"},
        {"RX", "53000000", "70610000", false, "RX"},
        {"R12", "4110-000123", "70610000", false, "R12"},
        {"L12", "4110-000123", "70610000", false, "L12"},
    };
    // The piece is passed by reference and rewritten when valid: trimmed, its letter capitalised
    // and its number padded to six digits, as "r45" gives "R000045". A refused piece keeps its
    // text and comes with a message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        kvb::ZuqOperation operation;
        operation.debitCode = c.debit;
        operation.creditCode = c.credit;
        kvb::ZuqPayment payment;
        QString piece = c.typed;
        QString message;
        EXPECT_EQ(kvb::ValidZuqPiece(piece, operation, payment, message), c.valid);
        EXPECT_EQ(piece, QString(c.piece));
        EXPECT_EQ(message.isEmpty(), c.valid);
    }
}

TEST(ZuqOperationTest, AmountsReadingZero)
{
    kvb::ZuqAmount amount;
    // Zero is a valid amount, unlike text that holds no number.
    EXPECT_TRUE(kvb::ValidZuqAmount("0", amount));
    EXPECT_TRUE(kvb::ValidZuqAmount("0,00", amount));
    EXPECT_FALSE(kvb::ValidZuqAmount("abc", amount));
    EXPECT_TRUE(kvb::ValidZuqAmount("1 234,50", amount));
    EXPECT_EQ(amount.amount, 1234.5);
    EXPECT_FALSE(kvb::ValidZuqAmount("100000000000", amount));
}

// The other currency's letter at either end converts the amount and heads the label with it.
TEST(ZuqOperationTest, AnAmountOfTheOtherCurrencyIsConvertedAndHeadsItsLabel)
{
    kvb::GlobalSettings& settings = kvb::Settings();
    // The settings are shared by the whole program, so a full copy is kept for the last line to
    // restore.
    const kvb::GlobalSettings kept = settings;
    settings.OtherCurrencyLetter = QStringLiteral("E");
    settings.CounterValueRate = 6.55957;
    const struct {
        const char* typed;
        bool other;
        double amount;
    } cases[] = {{"100E", true, 655.96}, {"e100", true, 655.96}, {"100", false, 100}, {"100,50 E", true, 659.24}};
    // The converted amount is rounded to cents: 100 x 6.55957 = 655.957 gives 655.96, and 100.50
    // gives 659.236785, hence 659.24.
    for (const auto& c : cases) {
        kvb::ZuqAmount amount;
        ASSERT_TRUE(kvb::ValidZuqAmount(QString::fromLatin1(c.typed), amount)) << c.typed;
        EXPECT_EQ(amount.otherCurrency, c.other) << c.typed;
        EXPECT_DOUBLE_EQ(amount.amount, c.amount) << c.typed;
    }
    kvb::ZuqAmount other = kvb::ReadZuqAmount(QStringLiteral("100E"));
    EXPECT_EQ(kvb::ZuqLabelWithHead(QStringLiteral("LOYER"), other), QStringLiteral("E100,00/LOYER"));
    // The head shows the amount as typed, not converted. An old head is replaced rather than
    // stacked, and an amount without the letter removes it.
    EXPECT_EQ(kvb::ZuqLabelWithHead(QStringLiteral("E50,00/LOYER"), other), QStringLiteral("E100,00/LOYER"));
    EXPECT_EQ(kvb::ZuqLabelWithHead(QStringLiteral("E50,00/LOYER"), kvb::ReadZuqAmount(QStringLiteral("100"))),
              QStringLiteral("LOYER"));
    settings = kept;
}

} // namespace
