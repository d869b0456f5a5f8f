#include "core/bank/sagesbanklookup.h"
#include "core/places/sidedatabases.h"
#include "tests/support/temptree.h"

#include "platform/db/database.h"

namespace {

class SagesBankLookupTest : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        kvbtest::TempTreeTest::SetUp();
        reference = platform::db::Database::Create(path(QStringLiteral("data/KvbRem.MDB")));
        reference.Execute("CREATE TABLE SAGES (CODE TEXT(10), CDBQ TEXT(5), CDGUI TEXT(5), COMPTE2 TEXT(11), CLE2 TEXT(2))");
        reference.Execute("INSERT INTO SAGES VALUES ('7504P01', '30001', '00064', '00000012345', '67')");
        reference.Execute("INSERT INTO SAGES VALUES ('7504P02', '30001', '00064', '0000009876 ', '12')");
        kvb::SetReferenceDb(reference);

        accounts = platform::db::Database::Create(path(QStringLiteral("data/KVB.MDB")));
        accounts.Execute("CREATE TABLE VIREMENTS (NUM LONG, CDBQ TEXT(5), CDGUI TEXT(5), COMPTE TEXT(11), CLE TEXT(2))");
    }

    void TearDown() override
    {
        kvb::SetReferenceDb({});
        reference.Close();
        accounts.Close();
        kvbtest::TempTreeTest::TearDown();
    }

    bool exists(const QString& bank, const QString& branch, const QString& account, const QString& key)
    {
        accounts.Execute("DELETE * FROM VIREMENTS");
        accounts.Execute("INSERT INTO VIREMENTS VALUES (1, ?, ?, ?, ?)", {bank, branch, account, key});
        return kvb::ExistsSagesBank(accounts.OpenRecordset(QStringLiteral("SELECT * FROM VIREMENTS"), 2));
    }

    platform::db::Database reference;
    platform::db::Database accounts;
};

TEST_F(SagesBankLookupTest, AllFourValuesMustMatchTheServiceAsStored)
{
    EXPECT_TRUE(exists("30001", "00064", "00000012345", "67"));
    EXPECT_FALSE(exists("30001", "00064", "00000012345", "68"));
    EXPECT_FALSE(exists("30002", "00064", "00000012345", "67"));
    // The service's account was stored with a trailing blank: these details are not its own.
    EXPECT_FALSE(exists("30001", "00064", "0000009876", "12"));
    EXPECT_FALSE(exists("30001", "00064", "0'OR'1'='1", "67"));
}

TEST_F(SagesBankLookupTest, WithoutTheReferenceDatabaseNoServiceIsKnown)
{
    kvb::SetReferenceDb({});
    EXPECT_FALSE(exists("30001", "00064", "00000012345", "67"));
}

} // namespace
