/*
 * Drives the check that compares an account's NUM in the year's database with the NUM the archive
 * holds for the same account. Given one account, it asks before repairing and answers the new NUM,
 * or 0 when nothing was renumbered. Given -1, it goes through the accounts, writes the mismatches
 * to a report and repairs nothing. The tests on a single account script the message box before the
 * call, because the answer decides what the check does.
 */
#include "schema/repair/checks/archivecheck.h"

#include "core/users/currentuser.h"
#include "core/files/operations/filetext.h"
#include "platform/os/processes/desktopopen.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/msgbox.h"
#include "tests/schema/ledgerfixture.h"
#include "tests/support/dialogscript.h"

#include <QDate>
#include <QDir>

namespace {

using kvb::Pref;

// The client DUPONT of class 4110 with one entry line; the archive of earlier years knows him
// under NUM 500.
class ArchiveCheckTest : public kvbtest::LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kvb::WritePref(Pref::DateComptable, QStringLiteral("15/03/2024"));
        kvb::SetCurrentUserRef(QStringLiteral("*A*"));
        archive = NewSchemaDb("data/ANT/ARCH_KVB.MDB");
        client = AddAccount("00000001", "4110", 0, "", "DUPONT");
        line = AddLine(1, QDate(2024, 3, 5), 1, client, 100.0);
        AddArchived(500, "00000001", "DUPONT");
    }

    void TearDown() override
    {
        // The opener set by the report test outlives the fixture, so it is cleared here for the
        // tests that follow.
        platform::SetDesktopOpener(QString());
        LedgerTest::TearDown();
    }

    // NUM is written as given, so that a test chooses which archive number an account will meet.
    void AddArchived(int num, const QString& ncpt, const QString& lib)
    {
        archive.Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, TYPE, LIB) VALUES (?, ?, '4110', 0, ?)", {num, ncpt, lib});
    }

    // Shows whether the entry line followed its account: after a renumbering it must point to the
    // new NUM.
    int LineAccount() { return platform::CLng(Read("SELECT NUMCPT FROM ECR WHERE NUM=?", "NUMCPT", {line})); }

    platform::db::Database archive;
    int client = 0;
    int line = 0;
};

TEST_F(ArchiveCheckTest, AnAccountTakesBackItsFreeArchiveNumberWithItsLines)
{
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Le NUMCPT du compte 4110-00000001 DUPONT ne correspond pas à celui de "
                                              "l'archive. Voulez-vous corriger cette anomalie ?");

    // No account of the year holds 500, so DUPONT moves there: the old NUM disappears and his line
    // goes with him.
    EXPECT_EQ(kvb::VerifNumCptArchive(archive, client), 500);

    EXPECT_EQ(Count("CPT", "NUM=?", {client}), 0);
    EXPECT_EQ(platform::CStr(Read("SELECT LIB FROM CPT WHERE NUM=500", "LIB")), "DUPONT");
    EXPECT_EQ(platform::CStr(Read("SELECT CLASSE FROM CPT WHERE NUM=500", "CLASSE")), "4110");
    EXPECT_EQ(LineAccount(), 500);
}

TEST_F(ArchiveCheckTest, ATakenArchiveNumberGivesANewNumberOutOfLaterChecks)
{
    // With 500 held by another account, DUPONT cannot take it and receives a new number instead.
    db.Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, TYPE, LIB) VALUES (500, '00000009', '4110', 0, 'AUTRE')");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbYes, "mais autre compte est déjà relié à l'archive");

    const int renumbered = kvb::VerifNumCptArchive(archive, client);

    EXPECT_GT(renumbered, 500);
    EXPECT_EQ(LineAccount(), renumbered);
    // The renumbered account is stamped with the accounting date, 15/03/2024. The second check
    // then finds no anomaly, although its NUM still differs from the archive's 500.
    EXPECT_EQ(Read("SELECT DATEMODIF FROM CPT WHERE NUM=?", "DATEMODIF", {renumbered}), platform::Variant(QDate(2024, 3, 15)));
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Aucune anomalie n'a été détectée !");
    EXPECT_EQ(kvb::VerifNumCptArchive(archive, renumbered), 0);
}

TEST_F(ArchiveCheckTest, DeclinedRepairChangesNothing)
{
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Voulez-vous corriger cette anomalie ?");

    EXPECT_EQ(kvb::VerifNumCptArchive(archive, client), 0);
    EXPECT_EQ(LineAccount(), client);
}

TEST_F(ArchiveCheckTest, ATwinWithTheSameNumberIsSound)
{
    // The archive now holds DUPONT twice, under 500 and under his NUM of this year. One row that
    // agrees is enough.
    AddArchived(client, "00000001", "DUPONT");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le NUMCPT de compte correspond à celui de l'archive.");

    EXPECT_EQ(kvb::VerifNumCptArchive(archive, client), 0);
}

TEST_F(ArchiveCheckTest, AllAccountsAreListedInAReport)
{
    const int sound = AddAccount("00000002", "4110", 0, "", "MARTIN");
    AddArchived(sound, "00000002", "MARTIN");
    // A twin of another label is no twin.
    const int renamed = AddAccount("00000003", "4110", 0, "", "DURAND");
    AddArchived(700, "00000003", "DURAND ANCIEN");
    // The finished report is handed to the desktop opener; /bin/true ignores its arguments and
    // ends at once, so no window opens.
    platform::SetDesktopOpener("/bin/true");
    platform::ProgramFolders::createSystemFolders();

    EXPECT_EQ(kvb::VerifNumCptArchive(archive, -1), 0);

    // MARTIN has the same NUM on both sides and DURAND has another label in the archive, which
    // leaves only DUPONT to report.
    EXPECT_EQ(kvb::ReadFileText(QDir(platform::ProgramFolders::work()).filePath("NUMCPT.TXT")), "4110-00000001 DUPONT");
    EXPECT_EQ(LineAccount(), client);
    EXPECT_EQ(Count("CPT", "NUM=?", {renamed}), 1);
}

} // namespace
