#include "transfers/validation/transfertype.h"

#include <gtest/gtest.h>

namespace {

kvb::TransferTypeFacts facts(const char* version, double amount)
{
    kvb::TransferTypeFacts f;
    f.ediVersion = version;
    f.destination = "300020055000001578412";
    f.amount = amount;
    f.vgmLimit = 3000000;
    f.iban = "FR76 3000 2005 5000 0015 7841 Z25";
    f.bic = "CRLYFRPPXXX";
    return f;
}

TEST(TransferType, ByVersionAndListFlag)
{
    const struct {
        const char* version;
        double amount;
        int urgent, list;
        bool deposit, dgi;
        const char* destination;
        const char* iban;
        int type;
        const char* listKind;
    } cases[] = {
        {"8.3", 3000000, 0, 0, false, false, nullptr, nullptr, 4},          // the limit reached
        {"8.5", 3000000, 0, 0, false, false, nullptr, nullptr, 8},          // must exceed it from 8.5
        {"8.5", 3000001, 0, 0, false, false, nullptr, nullptr, 10},
        {"8.5", 3000001, 0, 0, false, false, nullptr, "DE89 3704 0044 0532 0130 00", 8},
        {"8.3", 100, 1, 0, false, false, nullptr, nullptr, 5},
        {"9.0", 100, 1, 0, false, false, nullptr, nullptr, 11},
        {"8.3", 100, 0, 0, false, true, nullptr, nullptr, 6},
        {"9.1", 100, 0, 0, false, true, nullptr, nullptr, 9},
        {"8.3", 100, 0, 0, true, true, "400310000100001234567", nullptr, 3},
        {"8.3", 100, 0, 0, false, false, "400310000100001234567", nullptr, 1},
        {"8.3", 100, 0, 0, false, false, nullptr, nullptr, 2},
        {"9.1", 100, 0, 1, false, false, nullptr, nullptr, 7},
        {"9.2", 100, 0, 0, false, false, "", "FR76 4003 1000 0100 0012 3456 789", 1}, // CDC by its IBAN alone
        {"9.2", 100, 0, 1, false, false, "", "FR76 4003 1000 0100 0012 3456 789", 12},
        {"9.25", 100, 0, 1, false, false, nullptr, nullptr, 12},
        {"9.2", 100, 0, 0, false, true, nullptr, nullptr, 9},
        {"9.2", 5000000, 0, 0, false, false, nullptr, nullptr, 10},
        {"9.2", 100, 0, 0, true, false, nullptr, nullptr, 3},
    };
    for (const auto& c : cases) {
        kvb::TransferTypeFacts f = facts(c.version, c.amount);
        f.urgent = c.urgent;
        f.listFlag = c.list;
        f.depositMove = c.deposit;
        f.dgiService = c.dgi;
        if (c.destination)
            f.destination = c.destination;
        if (c.iban)
            f.iban = c.iban;
        const kvb::TransferType type = kvb::CalculeType(f);
        EXPECT_EQ(type.number, c.type) << c.version << ' ' << c.amount;
        if (c.type == 12)
            EXPECT_EQ(type.listKind, kvb::IsCdcIban(f.iban) ? "interne" : "externe");
    }
}

TEST(TransferType, Labels)
{
    EXPECT_EQ(kvb::TransferTypeLabel(1), "Virement unitaire interne (type 1)");
    EXPECT_EQ(kvb::TransferTypeLabel(11), "Virement unitaire externe urgent Target 2 (type 11)");
    EXPECT_EQ(kvb::TransferTypeLabel(12), "Virement liste (type 12)");
    EXPECT_EQ(kvb::TransferTypeLabel(0), "");
    EXPECT_EQ(kvb::TransferTypeLabel(13), "");
}

TEST(TransferType, DepositMoves)
{
    const QString oldDo = "A", dcn = "B", newDo = "C";
    EXPECT_TRUE(kvb::IsDepositMove(oldDo, dcn, oldDo, dcn, newDo, false));
    EXPECT_TRUE(kvb::IsDepositMove(dcn, oldDo, oldDo, dcn, newDo, false));
    EXPECT_FALSE(kvb::IsDepositMove(dcn, newDo, oldDo, dcn, newDo, false));
    EXPECT_TRUE(kvb::IsDepositMove(dcn, newDo, oldDo, dcn, newDo, true));
    EXPECT_TRUE(kvb::IsDepositMove(newDo, dcn, "", dcn, newDo, true));
    EXPECT_FALSE(kvb::IsDepositMove("", dcn, "", dcn, newDo, false)); // unknown old DO details
}

} // namespace
