#include "entry/simplified/zuqoperation.h"

#include <gtest/gtest.h>

namespace {

using kvb::ZuqPieceCheck;

TEST(ZuqOperationTest, PiecesByKindAndAccounts)
{
    const struct {
        const char* typed;
        const char* debit;
        const char* credit;
        ZuqPieceCheck check;
        const char* piece;
    } cases[] = {
        {" 12 ", "4110-000123", "70610000", ZuqPieceCheck::Accepted, "12"},
        {"abc", "54100000", "70610000", ZuqPieceCheck::AskBank, "ABC"},
        {"r45", "53000000", "70610000", ZuqPieceCheck::Accepted, "R000045"},
        {"l7", "4110-000123", "51200000", ZuqPieceCheck::Accepted, "L000007"},
        {"v12", "4110-000123", "51200000", ZuqPieceCheck::Accepted, "V000012"},
        {"R", "53000000", "70610000", ZuqPieceCheck::NotYet, "R"},
        {"L*", "4110-000123", "51200000", ZuqPieceCheck::NotYet, "L*"},
        {"RX", "53000000", "70610000", ZuqPieceCheck::Refused, "RX"},
        {"R12", "4110-000123", "70610000", ZuqPieceCheck::Refused, "R12"},
        {"L12", "4110-000123", "70610000", ZuqPieceCheck::Refused, "L12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QString piece = c.typed;
        QString message;
        EXPECT_EQ(kvb::ValidZuqPiece(piece, c.debit, c.credit, message), c.check);
        EXPECT_EQ(piece, QString(c.piece));
        EXPECT_EQ(message.isEmpty(), c.check != ZuqPieceCheck::Refused);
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
