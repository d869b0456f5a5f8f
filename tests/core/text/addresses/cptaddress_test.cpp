#include "core/text/addresses/cptaddress.h"
#include "core/text/accounts/cptcodeprefixed.h"
#include "tests/support/temptree.h"

#include "platform/db/files/database.h"

namespace {

class CptAddressTest : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        kvbtest::TempTreeTest::SetUp();
        db = platform::db::Database::Create(path(QStringLiteral("data/KVB.MDB")));
        db.Execute("CREATE TABLE CPT (NUM LONG, CLASSE TEXT(3), NCPT TEXT(20), NOM TEXT(50), ADRESSE TEXT(50), "
                   "COMPADR1 TEXT(50), COMPADR2 TEXT(50), CODPOST TEXT(10), VILLE TEXT(50), PAYS TEXT(50), "
                   "TELEPH1 TEXT(20), TELEPH2 TEXT(20), TELEPHPORTABLE TEXT(20), FAX1 TEXT(20))");
        db.Execute("INSERT INTO CPT VALUES (1, 'C', 'DUPONT', 'M. DUPONT', '12 RUE HAUTE', 'BAT A', NULL, '35400', "
                   "'SAINT-MALO', 'FRANCE', '0299000001', '0299000002', '0600000003', '0299000004')");
        db.Execute("INSERT INTO CPT (NUM, CLASSE, NCPT) VALUES (2, '', '4110')");
    }

    void TearDown() override
    {
        db.Close();
        kvbtest::TempTreeTest::TearDown();
    }

    platform::db::Recordset Holder(int num)
    {
        return db.OpenRecordset(
            "SELECT NOM AS JFC_NOM, ADRESSE AS JFC_ADRESSE, COMPADR1 AS JFC_COMPADR1, COMPADR2 AS JFC_COMPADR2, "
            "CODPOST AS JFC_CODPOST, VILLE AS JFC_VILLE, PAYS AS JFC_PAYS, TELEPH1 AS JFC_TELEPH1, "
            "TELEPH2 AS JFC_TELEPH2, TELEPHPORTABLE AS JFC_TELEPHPORTABLE, FAX1 AS JFC_FAX1, "
            "CLASSE AS CPT_CLASSE, NCPT AS CPT_NCPT FROM CPT WHERE NUM=?",
            platform::db::dbOpenSnapshot, {num});
    }

    platform::db::Database db;
};

TEST_F(CptAddressTest, TheElevenTextsComeFromThePrefixedFields)
{
    kvb::CptAddress address;
    kvb::GetCptAddress(Holder(1), address);
    EXPECT_EQ(address.nom, QStringLiteral("M. DUPONT"));
    EXPECT_EQ(address.adresse, QStringLiteral("12 RUE HAUTE"));
    EXPECT_EQ(address.compAdr1, QStringLiteral("BAT A"));
    EXPECT_EQ(address.compAdr2, QString());
    EXPECT_EQ(address.codPost, QStringLiteral("35400"));
    EXPECT_EQ(address.ville, QStringLiteral("SAINT-MALO"));
    EXPECT_EQ(address.pays, QStringLiteral("FRANCE"));
    EXPECT_EQ(address.teleph1, QStringLiteral("0299000001"));
    EXPECT_EQ(address.teleph2, QStringLiteral("0299000002"));
    EXPECT_EQ(address.telephPortable, QStringLiteral("0600000003"));
    EXPECT_EQ(address.fax, QStringLiteral("0299000004"));
}

TEST_F(CptAddressTest, NoRowGivesAnEmptyAddress)
{
    kvb::CptAddress address{QStringLiteral("old")};
    kvb::GetCptAddress(Holder(99), address);
    EXPECT_EQ(address.nom, QString());
    EXPECT_EQ(address.fax, QString());
}

TEST_F(CptAddressTest, TheCodeCarriesItsClassWhenItHasOne)
{
    EXPECT_EQ(kvb::GetCptCodePrefixed(Holder(1)), QStringLiteral("C-DUPONT"));
    EXPECT_EQ(kvb::GetCptCodePrefixed(Holder(2)), QStringLiteral("4110"));
}

} // namespace
