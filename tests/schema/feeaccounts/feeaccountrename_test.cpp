// A fee account renamed in the fee lines, the templates and the projects.
#include "schema/feeaccounts/feeaccountrename.h"

#include "core/users/currentuser.h"
#include "tests/schema/upgrade/steps/tariffchainfixture.h"

namespace {

class FeeAccountRenameTest : public kvbtest::TariffChainTest {
protected:
    void SetUp() override
    {
        TariffChainTest::SetUp();
        kvb::ApplySchemaStep(kvb::MainDb(), 327);
        kvb::SetCurrentUserRef(QStringLiteral("JD"));
    }

    void AddNote(int num, int decree, const char* date, const char* account)
    {
        kvb::MainDb().Execute(QStringLiteral("INSERT INTO TAXE (NUM, DECRET, [DATE]) VALUES (?, ?, ?)"),
                              {num, decree, QString::fromLatin1(date)});
        kvb::MainDb().Execute(QStringLiteral("INSERT INTO LIGNES_TAXE (NUMJTX, CPT) VALUES (?, ?)"),
                              {num, QString::fromLatin1(account)});
    }

    QStringList LineAccounts()
    {
        QStringList accounts;
        platform::db::Recordset rs = kvb::MainDb().OpenRecordset(
            QStringLiteral("SELECT CPT FROM LIGNES_TAXE ORDER BY NUMJTX"), platform::db::dbOpenSnapshot);
        for (; !rs.Eof(); rs.MoveNext())
            accounts.append(platform::CStr(rs.Value(u"CPT")));
        return accounts;
    }

    QString Read(const QString& relative) { return kvb::ReadFileText(path(relative)); }
};

TEST_F(FeeAccountRenameTest, EveryLineOrOnlyThoseOfThe2016Tariff)
{
    AddNote(1, 1, "01/01/2015", "70620190");
    AddNote(2, 2, "01/06/2016", "70620190");
    AddNote(3, 0, "15/03/2016", "70620190");
    AddNote(4, 0, "15/06/2016", "70620190");
    AddNote(5, 1, "15/06/2016", "70620300");
    kvb::RenameTaxeLinesCpt(QStringLiteral("70620190"), QStringLiteral("70620101"), -1);
    EXPECT_EQ(LineAccounts(), QStringList({"70620101", "70620190", "70620190", "70620101", "70620300"}));
    kvb::RenameTaxeLinesCpt(QStringLiteral("70620190"), QStringLiteral("70620101"), 0);
    EXPECT_EQ(LineAccounts(), QStringList({"70620101", "70620101", "70620101", "70620101", "70620300"}));
}

TEST_F(FeeAccountRenameTest, TemplatesAreRewrittenWithTheirAuditAndOthersLeftByteForByte)
{
    WriteTemplate(QStringLiteral("VENTE.CAN"), QStringLiteral("TITRE\r\n70620190.01;EMOL;;\r\n70620191.01;AUTRE"));
    WriteTemplate(QStringLiteral("BAIL.CAN"), QStringLiteral("TITRE\r\n70640500.01;HONO"));
    kvb::RenameCanevasCpt(QStringLiteral("70620190"), QStringLiteral("70620101"), 0, QStringLiteral("70620190"),
                          QStringLiteral("***"));
    EXPECT_EQ(Read(QStringLiteral("data/Canevas/VENTE.CAN")),
              QStringLiteral("TITRE\r\n70620101.01;EMOL;;\r\n70620191.01;AUTRE\r\n"));
    EXPECT_EQ(Read(QStringLiteral("data/Canevas/BAIL.CAN")), QStringLiteral("TITRE\r\n70640500.01;HONO"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("data/Canevas/VENTE.CAN.TMP"))));
    platform::db::Recordset audit = kvb::MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM MODIFPARAM"), platform::db::dbOpenSnapshot);
    ASSERT_FALSE(audit.Eof());
    EXPECT_EQ(platform::CStr(audit.Value(u"VAR")), QStringLiteral("VENTE"));
    EXPECT_EQ(platform::CStr(audit.Value(u"OLDVAL")), QStringLiteral("70620190.01;EMOL;;"));
    EXPECT_EQ(platform::CStr(audit.Value(u"NEWVAL")), QStringLiteral("70620101.01;EMOL;;"));
    EXPECT_EQ(platform::CLng(audit.Value(u"TYPEMODIF")), 16);
    audit.MoveNext();
    EXPECT_TRUE(audit.Eof());
}

TEST_F(FeeAccountRenameTest, OnlyProjectsOfThe2016TariffAreRewritten)
{
    const QString line = QStringLiteral("70620190.01;EMOL\r\n");
    kvb::WriteFileText(QStringLiteral("DATE=15/06/2016\r\nDECRET=0\r\n") + line, path(QStringLiteral("data/Projets/A.PRO")));
    kvb::WriteFileText(QStringLiteral("DATE=15/06/2016\r\nDECRET=2\r\n") + line, path(QStringLiteral("data/Projets/B.PRO")));
    kvb::RenameCanevasCpt(QStringLiteral("70620190"), QStringLiteral("70620101"), 1, QString(), QStringLiteral("***"));
    EXPECT_TRUE(Read(QStringLiteral("data/Projets/A.PRO")).endsWith(u"70620101.01;EMOL\r\n"));
    EXPECT_TRUE(Read(QStringLiteral("data/Projets/B.PRO")).endsWith(line));
}

} // namespace
