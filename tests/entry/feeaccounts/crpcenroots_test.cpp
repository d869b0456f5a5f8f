#include "entry/feeaccounts/crpcenroots.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

class CrpcenRootsTest : public kvbtest::PostingDbTest {
protected:
    void setRoots(const QString& subject, const QString& discount, const QString& profits)
    {
        kvb::WritePref(kvb::Pref::RacinesSoumisesCrpcen, subject);
        kvb::WritePref(kvb::Pref(424), discount);
        kvb::WritePref(kvb::Pref(54), profits);
    }
};

TEST_F(CrpcenRootsTest, MergeAndWording)
{
    const struct {
        const char* subject;
        const char* discount;
        const char* merged;
        const char* words;
    } cases[] = {
        {"706+708-7064", "7091", "706+708+7091-7064", "Comptes 706, 708, 7091 sauf 7064"},
        {"706", "7091", "706+7091", "Comptes 706, 7091"},
        {" 706-7064 ", "", "706-7064", "Comptes 706 sauf 7064"},
        {"", "7091", "7091", "Comptes 7091"},
        {"-7064", "7091", "7091-7064", "Comptes 7091 sauf 7064"},
        {"706+708-7064-7088", "", "706+708-7064-7088", "Comptes 706, 708 sauf 7064, 7088"},
        {"706-7064+708-7088", "", "706-7064+708-7088", "Comptes 706 sauf 7064, 708 sauf 7088"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject);
        setRoots(c.subject, c.discount, "");
        EXPECT_EQ(kvb::GetRacinesCRPCEN(), QString::fromUtf8(c.merged));
        EXPECT_EQ(kvb::DescribeRacinesCRPCEN(), QString::fromUtf8(c.words));
    }
}

TEST_F(CrpcenRootsTest, SubjectAndDiscountAccounts)
{
    const struct {
        const char* subject;
        const char* discount;
        const char* account;
        bool soumis;
        bool remise;
    } cases[] = {
        {"706-7064", "", "70610000", true, false},
        {"706-7064", "", "70640000", false, false},
        {"706-7064", "", "77800000", true, false},
        {"706-7064", "", "77810000", false, false},
        {"706-7064", "", "60110000", false, false},
        {"706-7064", "7091", "70910000", true, true},
        {"706-7064", "7091", "70920000", false, false},
        {"706-7064", "7091", "70610000", true, false},
        {"706-7064", "7091", "70640000", false, false},
        {"7-70645", "", "71000000", true, false},
        {"7-70645", "", "70645000", false, false},
        {"7-70645", "", "70640000", true, false},
        {"", "", "77800000", true, false},
        {"", "", "70610000", false, false},
        {"706--7064", "", "70610000", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.subject) + " / " + c.discount + " / " + c.account);
        setRoots(c.subject, c.discount, "77800000");
        EXPECT_EQ(kvb::IsCptSoumisCRPCEN(c.account), c.soumis);
        EXPECT_EQ(kvb::IsCptRemiseCRPCEN(c.account), c.remise);
    }
}

} // namespace
