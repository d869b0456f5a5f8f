// The 706 fee accounts renumbered: the safety archive first, then each account moved with its fee
// lines, templates and projects through temporary numbers; stopped with nothing changed when the
// archive cannot be written, and leaving its marker when stopped between the passes.
#include "declarations/dap/renumpcn.h"

#include "core/files/operations/filetext.h"
#include "core/files/zip/ziparchive.h"
#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "schema/upgrade/chain/upgradeservices.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class RenumPcn : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::SetCurrentUserRef(QStringLiteral("JD"));
        kvb::InstallLastNoEcr([](bool, const QString&, bool, platform::db::Database) { return 41; });
        kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("15/06/2016"));
        a = addAccount(QString(), QStringLiteral("70620100"), QStringLiteral("EMOL. ACTES"));
        b = addAccount(QString(), QStringLiteral("70620200"), QStringLiteral("EMOL. FORMALITES"));
        addAccount(QString(), QStringLiteral("70620300"), QStringLiteral("EMOL. DIVERS"));
        db.Execute("UPDATE CPT SET DEBIT=0, CREDIT=500 WHERE NUM=?", {a});
        db.Execute("UPDATE CPT SET DEBIT=0, CREDIT=300 WHERE NUM=?", {b});
        note(1, "70620100");
        note(2, "70620200");
        makeFile(QStringLiteral("data/Canevas/TARIF2016/VENTE.CAN"), "TITRE\r\n70620100.01;EMOL;;\r\n70620200.01;FORM;;\r\n");
        makeFile(QStringLiteral("data/Projets/DUPONT.PRO"), "DATE=01/06/2016\r\n70620200.01;FORM;;\r\n");
    }

    void TearDown() override
    {
        kvb::SetCurrentUserRef(QString());
        kvb::InstallLastNoEcr({});
        AccountsDbTest::TearDown();
    }

    void note(int num, const char* account)
    {
        db.Execute("INSERT INTO TAXE (NUM, DECRET, [DATE]) VALUES (?, 1, ?)", {num, QStringLiteral("15/06/2016")});
        db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, CPT, MT) VALUES (?, ?, 10)", {num, QString::fromLatin1(account)});
    }

    QStringList lineAccounts()
    {
        QStringList accounts;
        platform::db::Recordset rs = db.OpenRecordset("SELECT CPT FROM LIGNES_TAXE ORDER BY NUMJTX", 4);
        for (; !rs.Eof(); rs.MoveNext())
            accounts.append(platform::CStr(rs.Value(0)));
        rs.Close();
        return accounts;
    }

    // Two accounts exchanging their numbers, one closed, one unchanged.
    QList<kvb::RenumAccount> exchange() const
    {
        return {{"70620100", "70620200", "EMOL. ACTES", QString(), 500},
                {"70620200", "70620100", "EMOL. FORMALITES", QString(), 300},
                {"70620300", QString(), "EMOL. DIVERS", QString(), 0},
                {"70620400", "70620400", "AUTRE", QString(), 0}};
    }

    int count(const char* where)
    {
        platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM CPT WHERE ") + QString::fromLatin1(where), 4);
        const int n = platform::CLng(rs.Value(0));
        rs.Close();
        return n;
    }

    QString text(const QString& relative) { return kvb::ReadFileText(path(relative)); }
    bool marker() const { return QFile::exists(path(QStringLiteral("data/Kvb-RenumDAP"))); }

    const QDateTime now{QDate(2016, 6, 15), QTime(10, 20, 30)};
    qint32 a = 0;
    qint32 b = 0;
};

TEST_F(RenumPcn, TheArchiveNameFollowsTheDataFolderAndTheDatabase)
{
    EXPECT_TRUE(kvb::SafetyArchivePath(now).endsWith(QStringLiteral("DATA-SAV\\20160615 - 10-20-30 - KVB-MDB avant validation PCN.ZIP")))
        << kvb::SafetyArchivePath(now).toStdString();
}

TEST_F(RenumPcn, ExchangedNumbersMeetNeverAndEverythingFollows)
{
    const kvb::RenumOutcome outcome = kvb::RenumPCN(exchange(), now);
    ASSERT_TRUE(outcome.done) << outcome.refusal.toStdString();
    EXPECT_TRUE(outcome.transferred);
    EXPECT_EQ(lineAccounts(), (QStringList{"70620200", "70620100"}));
    EXPECT_EQ(text(QStringLiteral("data/Canevas/TARIF2016/VENTE.CAN")),
              QStringLiteral("TITRE\r\n70620200.01;EMOL;;\r\n70620100.01;FORM;;\r\n"));
    EXPECT_EQ(text(QStringLiteral("data/Projets/DUPONT.PRO")), QStringLiteral("DATE=01/06/2016\r\n70620100.01;FORM;;\r\n"));
    EXPECT_EQ(count("NCPT='70620300' AND CLOSUP=1"), 1) << "closed";
    EXPECT_FALSE(marker());

    const std::optional<QStringList> entries = kvb::ZipEntryNames(platform::MapPath(kvb::SafetyArchivePath(now)));
    ASSERT_TRUE(entries.has_value());
    EXPECT_TRUE(entries->contains(QStringLiteral("KVB.MDB")));
    EXPECT_TRUE(entries->contains(QStringLiteral("Canevas/TARIF2016/VENTE.CAN")));
    EXPECT_TRUE(entries->contains(QStringLiteral("Projets/DUPONT.PRO")));
}

TEST_F(RenumPcn, ExchangedAccountsEachReceiveTheOtherOnesOwnBalanceAndStayOpen)
{
    ASSERT_TRUE(kvb::RenumPCN(exchange(), now).done);
    // 70620100's 500 went to 70620200 and 70620200's 300 to 70620100, neither counted twice.
    EXPECT_EQ(count("NUM IN (SELECT NUM FROM CPT WHERE NCPT='70620100' AND CREDIT-DEBIT=300 AND (CLOSUP IS NULL OR CLOSUP=0))"), 1);
    EXPECT_EQ(count("NUM IN (SELECT NUM FROM CPT WHERE NCPT='70620200' AND CREDIT-DEBIT=500 AND (CLOSUP IS NULL OR CLOSUP=0))"), 1);
}

TEST_F(RenumPcn, AnArchiveThatCannotBeWrittenChangesNothing)
{
    // A file where the backup folder should be.
    QFile::remove(path(QStringLiteral("data-SAV")));
    makeFile(QStringLiteral("data-SAV"), "x");
    const kvb::RenumOutcome outcome = kvb::RenumPCN(exchange(), now);
    EXPECT_FALSE(outcome.done);
    EXPECT_TRUE(outcome.refusal.startsWith(QStringLiteral("La validation des comptes 706 n'a pas été faite"))) << outcome.refusal.toStdString();
    EXPECT_EQ(lineAccounts(), (QStringList{"70620100", "70620200"}));
    EXPECT_EQ(count("CLOSUP=1"), 0);
    EXPECT_FALSE(marker());
}

TEST_F(RenumPcn, StoppedBetweenThePassesTheMarkerStays)
{
    // The fee lines refuse to leave their temporary numbers: the second pass fails.
    db.Execute("CREATE TRIGGER STOPSECOND BEFORE UPDATE OF CPT ON LIGNES_TAXE WHEN OLD.CPT LIKE 'NCPT%' "
               "BEGIN SELECT RAISE(ABORT, 'arret'); END",
               platform::db::dbSQLPassThrough);
    EXPECT_ANY_THROW(kvb::RenumPCN(exchange(), now));
    EXPECT_TRUE(marker()) << "the next opening tells of the failure";
    EXPECT_EQ(lineAccounts(), (QStringList{"NCPT0001", "NCPT0002"})) << "the first pass was committed, the second rolled back";
}

} // namespace
