#include "core/bank/services/sagesbankvalues.h"
#include "tests/core/bankdetailsfixture.h"

namespace {

using ExistsSagesBank2Test = kvbtest::BankDetailsTest;

TEST_F(ExistsSagesBank2Test, TheFourValuesOfAServiceStoredTrimmedOrNot)
{
    reference.Execute("INSERT INTO SAGES (CODE, CDBQ, CDGUI, COMPTE2, CLE2) VALUES "
                      "('7504P01', '30001', '00064', '00000012345', '67')");
    reference.Execute("INSERT INTO SAGES (CODE, CDBQ, CDGUI, COMPTE2, CLE2) VALUES "
                      "('7504P02', '30001', '0064 ', '0000009876 ', '1 ')");
    const struct {
        const char* bank;
        const char* branch;
        const char* account;
        const char* key;
        bool exists;
    } cases[] = {
        {"30001", "00064", "00000012345", "67", true},
        {"30001", "00064", "00000012345", "68", false},
        {"30002", "00064", "00000012345", "67", false},
        {"30001", "0064", "0000009876", "1", true}, // stored with trailing blanks
        {"30001", "00064", "0'OR'1'='1", "67", false},
        {"", "", "", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::ExistsSagesBank2(c.bank, c.branch, c.account, c.key), c.exists) << c.account;
    }
    platform::db::Recordset trimmed = reference.OpenRecordset("SELECT * FROM SAGES WHERE CODE='7504P02'", 4);
    EXPECT_EQ(platform::CStr(trimmed.Value(u"COMPTE2")), "0000009876");
}

TEST_F(ExistsSagesBank2Test, WithoutTheReferenceDatabaseNoServiceIsKnown)
{
    reference.Execute("INSERT INTO SAGES (CODE, CDBQ, CDGUI, COMPTE2, CLE2) VALUES "
                      "('7504P01', '30001', '00064', '00000012345', '67')");
    kvb::SetReferenceDb({});
    EXPECT_FALSE(kvb::ExistsSagesBank2("30001", "00064", "00000012345", "67"));
}

} // namespace
