// The maintenance routines no menu reaches: entry counters, index, old journal table, one-off repairs.
#include "schema/repair/entrymaintenance.h"
#include "schema/repair/oneoffrepairs.h"
#include "schema/repair/rbqrebuildservice.h"

#include "core/users/currentuser.h"
#include "platform/db/tabledef.h"
#include "platform/os/paths.h"
#include "platform/os/textfile.h"
#include "schema/upgrade/upgradestructure.h"
#include "tests/schema/ledgerfixture.h"
#include "tests/support/faultinjection.h"

namespace {

class MaintenanceTest : public kvbtest::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kvb::SetCurrentUserRef(QStringLiteral("ADM"));
    }
    void TearDown() override
    {
        kvb::SetCurrentUserRef(QString());
        LedgerTest::TearDown();
    }
};

TEST_F(MaintenanceTest, TheLastLetteringCodeOfAJournalIsZeroWithoutRowOrTable)
{
    EXPECT_EQ(kvb::GetJrxDernLc(QStringLiteral("BQ")), 0);
    db.Execute("CREATE TABLE JRX (NUM COUNTER, JL TEXT(2), DERNLC LONG)");
    db.Execute("INSERT INTO JRX (JL, DERNLC) VALUES ('BQ', 12)");
    EXPECT_EQ(kvb::GetJrxDernLc(QStringLiteral("BQ")), 12);
    EXPECT_EQ(kvb::GetJrxDernLc(QStringLiteral("CA")), 0);
}

TEST_F(MaintenanceTest, ReversalCountersAreSetWrittenAndIndexesMade)
{
    const int client = AddAccount(QStringLiteral("DUPONT"), QStringLiteral("4112"));
    const int other = AddAccount(QStringLiteral("MARTIN"), QStringLiteral("4112"));
    AddLine(1, QDate(2024, 1, 2), 1, client, 10);
    const int reversal = AddLine(2, QDate(2024, 1, 3), 1, client, -10);
    AddLine(3, QDate(2024, 1, 4), 1, client, 5);
    db.Execute("UPDATE ECR SET CODELF='REV' WHERE NUM=?", {reversal});
    db.Execute("UPDATE CPT SET NUMECRVERSE=7 WHERE NUM=?", {other});
    kvb::SetNumEcrVerse4112();
    EXPECT_EQ(CptField(client, QStringLiteral("NUMECRVERSE")), reversal);
    EXPECT_EQ(CptField(other, QStringLiteral("NUMECRVERSE")), 0);
    kvb::ExportNumEcrVerse();
    const QStringList lines = platform::ReadTextLines(path(QStringLiteral("data/NUMECRVERSE.TXT")));
    EXPECT_TRUE(lines.contains(QStringLiteral("%1\t%2").arg(client).arg(reversal))) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("%1\t0").arg(other)));
    kvb::ReindexEcrDateMt();
    const platform::db::TableDef ecr = db.TableDefs().Find(QStringLiteral("ECR"));
    EXPECT_TRUE(kvb::TableHasIndex(ecr, QStringLiteral("DTMT")));
    EXPECT_TRUE(kvb::TableHasIndex(ecr, QStringLiteral("MT")));
    EXPECT_FALSE(kvb::TableHasIndex(ecr, QStringLiteral("DATE")));
}

// Each routine failing at a write after its first finds the ledger as it was: the second owner's
// counter, the new date index once the old one is dropped.
TEST_F(MaintenanceTest, ARoutineCutShortLeavesTheLedgerAsItWas)
{
    const int first = AddAccount(QStringLiteral("DUPONT"), QStringLiteral("4112"));
    const int second = AddAccount(QStringLiteral("MARTIN"), QStringLiteral("4112"));
    const int reversal = AddLine(1, QDate(2024, 1, 3), 1, first, -10);
    db.Execute("UPDATE ECR SET CODELF='REV' WHERE NUM=?", {reversal});
    db.Execute("UPDATE CPT SET NUMECRVERSE=7 WHERE NUM IN (?, ?)", {first, second});
    struct Case {
        const char* routine;
        QStringList faults;
        QStringList tables;
        void (*write)();
    };
    const Case cases[] = {
        {"SetNumEcrVerse4112",
         {QStringLiteral("BEFORE UPDATE OF NUMECRVERSE ON CPT WHEN NEW.NUM=%1").arg(first),
          QStringLiteral("BEFORE UPDATE OF NUMECRVERSE ON CPT WHEN NEW.NUM=%1").arg(second)},
         {QStringLiteral("CPT")},
         kvb::SetNumEcrVerse4112},
        {"ReindexEcrDateMt",
         {QStringLiteral("BEFORE INSERT ON MSysKvbIndexes WHEN NEW.IndexName='DTMT'")},
         {QStringLiteral("MSysKvbIndexes")},
         kvb::ReindexEcrDateMt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routine);
        kvbtest::ExpectWholeAtEachFault(db, c.faults, c.tables, c.write);
    }
    kvb::SetNumEcrVerse4112();
    EXPECT_EQ(CptField(first, QStringLiteral("NUMECRVERSE")), reversal) << "nothing is left in the way of the next run";
    EXPECT_EQ(CptField(second, QStringLiteral("NUMECRVERSE")), 0);
}

TEST_F(MaintenanceTest, LabelYearsAndReconciliationRowsAreRepaired)
{
    const int account = AddAccount(QStringLiteral("51200000"));
    const int line = AddLine(1, QDate(2006, 1, 2), 1, account, 10, QStringLiteral("LOYER 2004 ET 1999"));
    kvb::FixLibelleYears();
    EXPECT_EQ(platform::CStr(Read("SELECT LIBELLE FROM ECR WHERE NUM=?", "LIBELLE", {line})), QStringLiteral("LOYER 2006 ET 2006"));

    db.Execute("INSERT INTO RBQ (NUMJRL, [DATE], PIECE, MT) VALUES (3, #09/30/2013#, 'OLD', 1)");
    db.Execute("INSERT INTO RBQ (NUMJRL, [DATE], PIECE, MT) VALUES (3, #10/02/2013#, 'KEPT', 2)");
    const QString rbqres = platform::MapPath(QStringLiteral("C:\\rbqres.txt"));
    QDir().mkpath(QFileInfo(rbqres).path());
    platform::WriteTextFile(rbqres,
                            QStringLiteral("PIECE\tDATE\tX\tNOECR\tCPT\tMT\tLIBELLE\r\nCH12\t05.09.2013\t-\t44\t51200000 BANQUE\t1 234,50\tCHEQUE 12\r\n\r\n"));
    kvb::ImportRbqResFile();
    EXPECT_EQ(Count("RBQ"), 2);
    EXPECT_EQ(Count("RBQ", "PIECE='OLD'"), 0);
    EXPECT_DOUBLE_EQ(platform::CDbl(Read("SELECT MT FROM RBQ WHERE PIECE='CH12'", "MT")), 1234.5);
    EXPECT_EQ(platform::CStr(Read("SELECT LIBELLE FROM RBQ WHERE PIECE='CH12' AND NOECR=44 AND [DATE]=#09/05/2013#", "LIBELLE")),
              QStringLiteral("CHEQUE 12"));
}

TEST_F(MaintenanceTest, RepeatedReconciliationRowsKeepTheFirstInOrder)
{
    const char* insert = "INSERT INTO RBQ (NUM, NUMJRL, [DATE], PIECE, NOECR, MT, LIBELLE) VALUES (?, ?, ?, ?, ?, ?, ?)";
    db.Execute(insert, {10, 2, QDate(2024, 3, 2), u"CH1"_qs, 5, 12.5, u"CHEQUE [1] 50%*"_qs});
    db.Execute(insert, {11, 1, QDate(2024, 3, 1), u"CH1"_qs, 5, 12.5, u"CHEQUE [1] 50%*"_qs});
    db.Execute(insert, {12, 1, QDate(2024, 3, 3), u"CH1"_qs, 5, 12.5, u"CHEQUE [1] 50%*"_qs});
    db.Execute(insert, {13, 1, QDate(2024, 3, 1), u"CH1"_qs, 5, 12.5, u"CHEQUE [1] 50%X"_qs});
    db.Execute(insert, {14, 1, QDate(2024, 3, 1), u"CH1"_qs, 6, 12.5, u"CHEQUE [1] 50%*"_qs});
    // The installed rebuild runs first: the row it adds is purged with the others.
    kvb::InstallRbqRebuild([&] { db.Execute(insert, {15, 1, QDate(2024, 3, 4), u"CH1"_qs, 5, 12.5, u"CHEQUE [1] 50%*"_qs}); });
    kvb::PurgeRbqDuplicates();
    kvb::InstallRbqRebuild(nullptr);
    EXPECT_EQ(Count("RBQ"), 3);
    EXPECT_EQ(Count("RBQ", "NUM IN (11, 13, 14)"), 3);
}

TEST_F(MaintenanceTest, ClientAccountsOfTheCasesComeBackFromLastYearsCopy)
{
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("16/03/2026"));
    platform::db::Database copy = NewSchemaDb(QStringLiteral("data/ANT/KVB31-12-2025.mdb"));
    copy.Execute("INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, REF, DEBIT, CREDIT) VALUES (40, '4110', '000040', 'DUPONT', 'R1', 5, 90)");
    copy.Execute("INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, DEBIT, CREDIT) VALUES (41, '4110', '000041', 'MARTIN', 0, 0)");
    copy.Execute("INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, DEBIT, CREDIT) VALUES (42, '4110', '000042', 'ROBERT', 0, 0)");
    db.Execute("INSERT INTO CPT (NUM, CLASSE, NCPT, LIB) VALUES (10, '4119', '000010', 'DUPONT')");
    db.Execute("INSERT INTO CPT (NUM, CLASSE, NCPT, LIB) VALUES (11, '4119', '000011', 'Martin')");
    db.Execute("INSERT INTO CPT (NUM, CLASSE, NCPT, LIB) VALUES (12, '4110', '000012', 'MARTIN')");
    db.Execute("INSERT INTO CPT (NUM, CLASSE, NCPT, LIB) VALUES (13, '4119', '000013', 'BERNARD')");
    db.Execute("INSERT INTO CPT (NUM, CLASSE, NCPT, LIB) VALUES (42, '', '51200000', 'BANQUE')");
    db.Execute("INSERT INTO CPT (NUM, CLASSE, NCPT, LIB) VALUES (14, '4119', '000014', 'ROBERT')");
    kvb::RestoreAccounts4110();
    EXPECT_EQ(Count("CPT", "CLASSE='4110' AND LIB='DUPONT' AND NUM=40 AND NCPT='000040' AND REF='R1' AND DEBIT=0 AND CREDIT=0"), 1);
    EXPECT_EQ(Count("CPT", "CLASSE='4110' AND LIB='MARTIN'"), 1) << "present, in other capitals";
    EXPECT_EQ(Count("CPT", "CLASSE='4110' AND LIB='BERNARD'"), 0) << "not in the copy either";
    EXPECT_EQ(Count("CPT", "CLASSE='4110' AND LIB='ROBERT' AND NUM<>42"), 1) << "a taken NUM is given anew";
    kvb::RestoreAccounts4110();
    EXPECT_EQ(Count("CPT", "CLASSE='4110'"), 3) << "made once";
}

TEST_F(MaintenanceTest, WithoutLastYearsCopyNoAccountIsMade)
{
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("16/03/2026"));
    db.Execute("INSERT INTO CPT (NUM, CLASSE, NCPT, LIB) VALUES (10, '4119', '000010', 'DUPONT')");
    kvb::RestoreAccounts4110();
    EXPECT_EQ(Count("CPT", "CLASSE='4110'"), 0);
}

} // namespace
