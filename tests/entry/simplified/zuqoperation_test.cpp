#include "entry/simplified/zuqoperation.h"
#include "entry/simplified/zuqvoucher.h"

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
    double amount = -1;
    EXPECT_TRUE(kvb::ValidZuqAmount("0", amount));
    EXPECT_TRUE(kvb::ValidZuqAmount("0,00", amount));
    EXPECT_FALSE(kvb::ValidZuqAmount("abc", amount));
    EXPECT_TRUE(kvb::ValidZuqAmount("1 234,50", amount));
    EXPECT_EQ(amount, 1234.5);
    EXPECT_FALSE(kvb::ValidZuqAmount("100000000000", amount));
}

} // namespace
