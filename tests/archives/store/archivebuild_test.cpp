/*
 * Follows an archive from its making out of closed year copies to its rebuild, upgrade and
 * verification. ArchiveBuildTest starts from two closed years and lets OpenArchive build the
 * archive, while ArchiveCopyTest starts empty and lets its tests choose their accounts. The year
 * copies must be filled and closed before OpenArchive builds from them; the tests that call the
 * copy functions directly keep the year open instead. Message boxes are answered by a DialogScript
 * set up before the call that shows them. Failures are provoked with damaged files, a table in the
 * way or a trigger, and the state left on disk is then read back.
 */
#include "archives/store/archivebuild.h"

#include "archives/store/archivetables.h"
#include "archives/store/archiveverify.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/tabledefs/tabledef.h"
#include "tests/archives/archivefixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/faultinjection.h"
#include "tests/support/queryrows.h"

#include <QDir>

namespace {

using kvbtest::ArchiveTest;

// Text expected in the box that closes a successful first build.
const char* const generated = "La génération de l'archive est terminée !";

// Two closed years of the client DUPONT (NUM 10) and a general account (NUM 20).
class ArchiveBuildTest : public ArchiveTest {
protected:
    // DUPONT ends 2019 at 70 (100 - 30), which is the amount entry 1 reopens 2020 with; the last
    // line then brings the account to 50. The verification tests rely on that 50. Entry 5 has a
    // line on each account, so an entry number alone does not identify a line. The bank account is
    // missing from 2020, and the title changes there to show which year wins.
    void SetUp() override
    {
        ArchiveTest::SetUp();
        platform::db::Database y2019 = AddYear(2019);
        AddYearAccount(y2019, 10, "000457", "4110", "DUPONT");
        AddYearAccount(y2019, 20, "51200000", "", "BANQUE");
        AddYearLine(y2019, 5, QDate(2019, 3, 1), 10, 100.0, "VERSEMENT");
        AddYearLine(y2019, 6, QDate(2019, 4, 1), 10, -30.0, "PAIEMENT");
        AddYearLine(y2019, 5, QDate(2019, 3, 1), 20, -100.0);
        platform::db::Database y2020 = AddYear(2020);
        AddYearAccount(y2020, 10, "000457", "4110", "DUPONT JEAN");
        AddYearLine(y2020, 1, QDate(2020, 1, 1), 10, 70.0, "R*31/12/2019 REPORT");
        AddYearLine(y2020, 8, QDate(2020, 5, 2), 10, -20.0, "FRAIS");
        CloseYears();
    }

    // No archive exists yet, so OpenArchive builds one and ends with the message answered here.
    // Later calls find the file and open it without that box.
    platform::db::Database CreateArchive()
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, generated);
        return OpenArchive();
    }
};

TEST_F(ArchiveBuildTest, ACreatedArchiveHoldsEveryYearWithoutRepeatedOpenings)
{
    platform::db::Database archive = CreateArchive();
    ASSERT_FALSE(archive.isNothing());

    // Account 20 is kept although 2020 no longer has it; account 10 appears once, under its 2020
    // title.
    EXPECT_EQ(CountIn(archive, "CPT"), 2);
    EXPECT_EQ(platform::CStr(ReadIn(archive, "SELECT LIB FROM CPT WHERE NUM=10", "LIB")), "DUPONT JEAN");
    // 2019's two lines, then 2020's without its reopening entry 1.
    EXPECT_EQ(CountIn(archive, "ECR", "NUMCPT=10"), 3);
    EXPECT_EQ(CountIn(archive, "ECR", "NUMCPT=10 AND NOECR=1"), 0);
    // Totals and last movement of the last year copied, its reopening line included.
    EXPECT_DOUBLE_EQ(platform::CDbl(ReadIn(archive, "SELECT DEBIT FROM CPT WHERE NUM=10", "DEBIT")), 20.0);
    // Positive amounts count as credit and negative ones as debit: 2020's lines of 70 and -20 give
    // 70 and 20. The 100 and -30 of 2019 are not added, since the reopening line already carries
    // their result.
    EXPECT_DOUBLE_EQ(platform::CDbl(ReadIn(archive, "SELECT CREDIT FROM CPT WHERE NUM=10", "CREDIT")), 70.0);
    EXPECT_EQ(platform::DateOfSerial(platform::CDate(ReadIn(archive, "SELECT DERNMVT FROM CPT WHERE NUM=10", "DERNMVT")).dateSerial()),
              QDate(2020, 5, 2));
    // The years are kept in francs until a switch-over date says otherwise.
    EXPECT_EQ(CountIn(archive, "ECR", "DEV=1"), 4);
    // The open year's parameters and tariff variables came with it.
    EXPECT_GT(CountIn(archive, "PREF"), 0);
    EXPECT_FALSE(archive.TableDefs().Find("VARTAXE").isNothing());
    EXPECT_EQ(archive.TableDefs()["ECR"].Fields()["LIBELLE"].Size(), 120);
}

TEST_F(ArchiveBuildTest, ARebuildGivesTheSameArchiveAndKeepsASafetyCopy)
{
    platform::db::Database archive = CreateArchive();
    // Removing the lines makes the rebuild visible: the three can only come back from the year
    // copies. The archive is then closed, as the rebuild replaces its file.
    archive.Execute("DELETE * FROM ECR WHERE NUMCPT=10");
    archive.Close();

    ASSERT_TRUE(kvb::GenereArchive(true));
    archive = OpenArchive();
    EXPECT_EQ(CountIn(archive, "ECR", "NUMCPT=10"), 3);
    // The safety copy goes to a folder beside data, under a name that still starts with ARCH_KVB.
    EXPECT_FALSE(QDir(path("data-SAV")).entryList({"ARCH_KVB*"}, QDir::Files).isEmpty());
}

TEST_F(ArchiveBuildTest, AFailedRebuildPutsTheOldArchiveBack)
{
    platform::db::Database archive = CreateArchive();
    // This title exists in no year copy, so finding it at the end proves that the old file came
    // back and was not built anew.
    archive.Execute("UPDATE CPT SET LIB='AVANT' WHERE NUM=10");
    archive.Close();
    // A later copy that is no database at all.
    QFile bad(path("data/ANT/KVB31-12-2020.mdb"));
    // Truncating keeps the file name in place, so the rebuild still picks up this year and fails
    // when it reaches it.
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("pas une base");
    bad.close();

    kvbtest::DialogScript dialogs;
    // The box must name the copy that failed, so that the user knows which year to look at.
    dialogs.AnswerMsgBox(platform::ui::vbOK, "KVB31-12-2020.mdb");
    EXPECT_FALSE(kvb::GenereArchive(false));
    EXPECT_TRUE(dialogs.Asked().last().prompt.contains("L'archive précédente est remise en place."));

    archive = OpenArchive();
    EXPECT_EQ(platform::CStr(ReadIn(archive, "SELECT LIB FROM CPT WHERE NUM=10", "LIB")), "AVANT");
    // The four lines are DUPONT's three and the bank's one; a partly filled archive would hold
    // fewer.
    EXPECT_EQ(CountIn(archive, "ECR"), 4);
}

// An unreadable archive must not be taken for a missing one. Building a new file over it would
// destroy what might still be recovered.
TEST_F(ArchiveBuildTest, ADamagedArchiveIsToldAndLeftAsItIs)
{
    QDir().mkpath(path("data/ANT"));
    QFile damaged(path("data/ANT/ARCH_KVB.MDB"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("endommagé");
    damaged.close();

    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "ne peut pas être ouverte");
    // The caller gets a null database after the message, so code that opens the archive has to
    // test isNothing before using it.
    EXPECT_TRUE(OpenArchive().isNothing());
    QFile kept(path("data/ANT/ARCH_KVB.MDB"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The bytes are compared, not just the file's presence, to show that nothing was written over
    // them.
    EXPECT_EQ(QString::fromUtf8(kept.readAll()), "endommagé");
}

TEST_F(ArchiveBuildTest, AnArchiveOfEightyCharacterLabelsIsWidenedKeepingThem)
{
    platform::db::Database archive = CreateArchive();
    // With the built lines gone, the two inserted below are the ones that decide the last
    // movement.
    archive.Execute("DELETE * FROM ECR");
    archive.Execute("DROP INDEX AFF ON CPT");
    // An archive of an older version: 80-character labels, no last movement.
    archive.Execute("ALTER TABLE ECR ALTER COLUMN LIBELLE TEXT(80)");
    archive.Execute("ALTER TABLE CPT DROP COLUMN DERNMVT");
    // The label fills the old column exactly, and with an accented letter that takes two bytes in
    // UTF-8. Any loss during the widening, or a width counted in bytes, would show in the
    // comparison.
    const QString label = QString(80, u'É');
    archive.Execute("INSERT INTO ECR (NOECR, NUMCPT, [DATE], LIBELLE, MT, AVANCE) VALUES (4, 10, ?, ?, 5, 0)",
                    {QDate(2019, 2, 3), label});
    // The entry is dated 01/01/2019 but its label carries 15/03/2019. The upgrade takes the date
    // in the label for such an opening line, which makes it later than entry 4 of 03/02/2019 and
    // gives the expected last movement.
    archive.Execute("INSERT INTO ECR (NOECR, NUMCPT, [DATE], LIBELLE, MT, AVANCE) VALUES (1, 10, ?, 'R*15/03/2019', 5, 0)",
                    {QDate(2019, 1, 1)});
    archive.Close();

    archive = OpenArchive();
    EXPECT_EQ(archive.TableDefs()["ECR"].Fields()["LIBELLE"].Size(), 120);
    EXPECT_EQ(platform::CStr(ReadIn(archive, "SELECT LIBELLE FROM ECR WHERE NOECR=4", "LIBELLE")), label);
    EXPECT_EQ(platform::DateOfSerial(platform::CDate(ReadIn(archive, "SELECT DERNMVT FROM CPT WHERE NUM=10", "DERNMVT")).dateSerial()),
              QDate(2019, 3, 15));
    // Writing a full 120 characters checks that the column accepts the width it reports.
    archive.Execute("INSERT INTO ECR (LIBELLE) VALUES (?)", {QString(120, u'x')});
}

// Has no years of its own, so that each test can set up the account numbers and titles it
// compares.
class ArchiveCopyTest : public ArchiveTest {};

// An archived account is recognised by NUM, then checked against its number and title. If one of
// the two still agrees, its older lines are kept; if both have changed, NUM now stands for someone
// else and the older lines would be shown under the wrong name.
TEST_F(ArchiveCopyTest, AccountsFollowTheirNumberAndTitle)
{
    platform::db::Database y2019 = AddYear(2019);
    AddYearAccount(y2019, 10, "000457", "4110", "DUPONT");
    AddYearAccount(y2019, 11, "000458", "4110", "MARTIN");
    AddYearLine(y2019, 5, QDate(2019, 3, 1), 10, 100.0);
    AddYearLine(y2019, 5, QDate(2019, 3, 1), 11, 50.0);
    platform::db::Database y2020 = AddYear(2020);
    AddYearAccount(y2020, 10, "000999", "4110", "DUPONT"); // new number, same title: lines stay
    AddYearAccount(y2020, 11, "000777", "4110", "DURAND"); // new number and title: lines go
    // The second argument leaves out the mark of a year closed by the program, and the build then
    // passes over this copy.
    platform::db::Database notHere = AddYear(2018, false);
    AddYearAccount(notHere, 30, "000001", "4110", "ANCIEN");
    CloseYears();

    platform::db::Database archive;
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, generated);
        archive = OpenArchive();
    }
    EXPECT_EQ(CountIn(archive, "ECR", "NUMCPT=10"), 1);
    EXPECT_EQ(CountIn(archive, "ECR", "NUMCPT=11"), 0);
    // The row itself is not removed: it takes the new number, and only the older lines disappear.
    EXPECT_EQ(platform::CStr(ReadIn(archive, "SELECT NCPT FROM CPT WHERE NUM=11", "NCPT")), "000777");
    EXPECT_EQ(CountIn(archive, "CPT", "NUM=30"), 0); // a year not closed by this program
}

// Entry 9 has two lines, one with NUMJRL 0 and one with NUMJRL 3. For this owner account the first
// is a repeated opening and is left out. Entry 1 also has NUMJRL 0 but stays, because the archive
// has no earlier lines of the account to replace it. Two lines remain.
TEST_F(ArchiveCopyTest, AnOwnerAccountsRepeatedOpeningLinesStayOut)
{
    platform::db::Database y2019 = AddYear(2019);
    AddYearAccount(y2019, 40, "000012", "4112", "PROPRIO");
    AddYearLine(y2019, 1, QDate(2019, 1, 1), 40, 10.0, "SOLDE OUVERT", 0);
    AddYearLine(y2019, 9, QDate(2019, 2, 1), 40, 20.0, "LOYER OUVERT", 0);
    AddYearLine(y2019, 9, QDate(2019, 2, 1), 40, 30.0, "LOYER OUVERT", 3);
    platform::db::Database archive = platform::db::Database::Create(path("data/ANT/ARCH_TEST.MDB"));
    opened_.push_back(archive);
    kvb::CreateArchCptTables(archive);

    // CopyCptToArchive works on the current row of this recordset and reads the lines from the
    // year database itself.
    platform::db::Recordset row = y2019.OpenRecordset("SELECT * FROM CPT WHERE NUM=40", platform::db::dbOpenSnapshot);
    kvb::CopyCptToArchive(archive, y2019, row);

    EXPECT_EQ(CountIn(archive, "ECR", "NUMCPT=40"), 2);
    EXPECT_EQ(CountIn(archive, "ECR", "NUMJRL=0 AND NOECR=9"), 0);
    // The reference is stored as one space, neither null nor empty, so a comparison with an empty
    // text would not match it.
    EXPECT_EQ(platform::CStr(ReadIn(archive, "SELECT REF FROM CPT WHERE NUM=40", "REF")), " ");
    // The totals count every line of the year.
    EXPECT_DOUBLE_EQ(platform::CDbl(ReadIn(archive, "SELECT CREDIT FROM CPT WHERE NUM=40", "CREDIT")), 60.0);
}

// The whole year read at once gives the archive that copying it account by account gives: the
// owner's repeated opening left out, the opening of an account already archived left out, an
// archived account whose number went to another title cleared with its lines.
TEST_F(ArchiveCopyTest, TheYearCopiedAtOnceGivesTheArchiveOfTheCopyAccountByAccount)
{
    // The four accounts take different paths: 40 and 43 are new to the archive, 41 is there with
    // the same number and title, and 42 is there under another number and title. Account 43 has no
    // lines at all, so an account must be copied even when nothing was posted to it.
    platform::db::Database y2019 = AddYear(2019);
    AddYearAccount(y2019, 40, "000012", "4112", "PROPRIO");
    AddYearAccount(y2019, 41, "000457", "4110", "DUPONT");
    AddYearAccount(y2019, 42, "000458", "4110", "MARTIN");
    AddYearAccount(y2019, 43, "000459", "4110", "PETIT");
    y2019.Execute("UPDATE CPT SET REF=NULL WHERE NUM=43"); // a reference never given
    AddYearLine(y2019, 1, QDate(2019, 1, 1), 40, 10.0, "SOLDE OUVERT", 0);
    AddYearLine(y2019, 9, QDate(2019, 2, 1), 40, 20.0, "LOYER OUVERT", 0);
    AddYearLine(y2019, 1, QDate(2019, 1, 1), 41, -5.0, "R*REPORT");
    AddYearLine(y2019, 7, QDate(2019, 4, 2), 41, 30.0);
    AddYearLine(y2019, 3, QDate(2019, 2, 5), 42, 12.5);
    AddYearLine(y2019, 8, QDate(2019, 5, 5), 42, -12.5);
    const auto makeArchive = [&](const QString& name) {
        platform::db::Database archive = platform::db::Database::Create(path("data/ANT/" + name));
        opened_.push_back(archive);
        kvb::CreateArchCptTables(archive);
        archive.Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, LIB, [TYPE]) VALUES (41, '000457', '4110', 'DUPONT', 0)");
        archive.Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, LIB, [TYPE]) VALUES (42, '000999', '4110', 'ANCIEN', 0)");
        archive.Execute("INSERT INTO ECR (NOECR, NUMCPT, MT, LIBELLE) VALUES (4, 41, -5, 'ANCIENNE LIGNE')");
        archive.Execute("INSERT INTO ECR (NOECR, NUMCPT, MT, LIBELLE) VALUES (4, 42, 3, 'AUTRE COMPTE')");
        return archive;
    };
    platform::db::Database byAccount = makeArchive("ARCH_A.MDB");
    platform::db::Recordset rows = y2019.OpenRecordset("SELECT * FROM CPT ORDER BY NUM", platform::db::dbOpenSnapshot);
    // The recordset is moved on here; the copy function takes one account per call.
    for (; !rows.Eof(); rows.MoveNext())
        kvb::CopyCptToArchive(byAccount, y2019, rows);
    rows.Close();
    platform::db::Database atOnce = makeArchive("ARCH_B.MDB");
    kvb::CopyYearToArchive(atOnce, y2019, QStringLiteral("Mise à jour de l'archive"));

    // The archive's own line numbers may differ: the freed ones are taken again sooner.
    const QString lines = "SELECT NOECR, NUMCPT, NUMJRL, [DATE], LIBELLE, MT, AVANCE FROM ECR ORDER BY NUMCPT, NOECR";
    // The line's own NUM is left out of the query, and the sort makes the two results comparable
    // row by row.
    EXPECT_EQ(kvbtest::QueryRows(atOnce, lines), kvbtest::QueryRows(byAccount, lines));
    EXPECT_EQ(kvbtest::TablesRows(atOnce, {"CPT"}), kvbtest::TablesRows(byAccount, {"CPT"}));
    EXPECT_EQ(CountIn(atOnce, "ECR", "NUMCPT=40"), 1);
    EXPECT_EQ(CountIn(atOnce, "ECR", "NUMCPT=41"), 2);
    EXPECT_EQ(CountIn(atOnce, "ECR", "NUMCPT=42"), 2);
}

// The archive's tables are made together: a failure on ECR takes CPT away with it.
TEST_F(ArchiveCopyTest, TheTablesOfAnArchiveCutShortAreNotLeftHalfMade)
{
    platform::db::Database archive = platform::db::Database::Create(path("data/ARCH_TEST.MDB"));
    opened_.push_back(archive);
    // A table already called ECR makes the second creation fail once CPT has been made, which is
    // the moment to be tested.
    kvbtest::ExecuteOnFile(archive, QStringLiteral("CREATE TABLE ECR (NUM INTEGER)"));
    EXPECT_THROW(kvb::CreateArchCptTables(archive), platform::Error);
    EXPECT_TRUE(archive.TableDefs().Find(QStringLiteral("CPT")).isNothing());
    kvbtest::ExecuteOnFile(archive, QStringLiteral("DROP TABLE ECR"));
    // The same connection is used again, so the failed attempt must not leave a transaction open
    // or a CPT table in the way.
    kvb::CreateArchCptTables(archive);
    EXPECT_FALSE(archive.TableDefs().Find(QStringLiteral("CPT")).isNothing());
    // The DATE field tells the real table from the one-column table that stood in its place.
    EXPECT_TRUE(archive.TableDefs().Find(QStringLiteral("ECR")).Fields().Contains(u"DATE"));
}

// The last movement is added to an older archive for every account or for none: a failure at an
// account leaves the field out, for the next opening to add.
TEST_F(ArchiveBuildTest, AnUpgradeCutShortIsMadeAgainAtTheNextOpening)
{
    platform::db::Database archive = CreateArchive();
    archive.Execute("ALTER TABLE CPT DROP COLUMN DERNMVT");
    // The trigger raises its error when account 20 is updated. The upgrade then fails part of the
    // way through the accounts, after the field itself has been added.
    kvbtest::InjectFault(archive, QStringLiteral("BEFORE UPDATE ON CPT WHEN OLD.NUM=20"));
    archive.Close();
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "ne peut pas être ouverte");
        EXPECT_TRUE(OpenArchive().isNothing());
    }
    // Opened directly, because OpenArchive would start the upgrade again and hide the state it
    // left behind.
    archive = platform::db::Database::Open(path("data/ANT/ARCH_KVB.MDB"));
    EXPECT_FALSE(archive.TableDefs()["CPT"].Fields().Contains(u"DERNMVT"));
    // The trigger is stored in the archive file, so it would stop the next upgrade too if it
    // stayed.
    kvbtest::DropFault(archive);
    archive.Close();

    archive = OpenArchive();
    ASSERT_FALSE(archive.isNothing());
    // The date is worked out again from the archived lines: 02/05/2020 is that of DUPONT's last
    // one.
    EXPECT_EQ(platform::DateOfSerial(platform::CDate(ReadIn(archive, "SELECT DERNMVT FROM CPT WHERE NUM=10", "DERNMVT")).dateSerial()),
              QDate(2020, 5, 2));
}

TEST_F(ArchiveBuildTest, VerificationRecordsASoundArchive)
{
    CreateArchive().Close();
    // The open year opens DUPONT with what the archive holds up to the reopening date.
    db.Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, TYPE, LIB, DEBIT, CREDIT) VALUES (10, '000457', '4110', 0, 'DUPONT', 0, 0)");
    // The archive holds 100 - 30 - 20 = 50 for DUPONT, the same as this opening line. The bank
    // account has no counterpart in the open year, and that does not make the check fail.
    AddLine(1, QDate(2021, 1, 1), 1, 10, 50.0);
    EXPECT_TRUE(kvb::VerifArchive());
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::ArchiveVerifiee), "1");
}

TEST_F(ArchiveBuildTest, VerificationRebuildsThenReportsALastingMismatch)
{
    CreateArchive().Close();
    db.Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, TYPE, LIB, DEBIT, CREDIT) VALUES (10, '000457', '4110', 0, 'DUPONT', 0, 0)");
    // The year copies themselves give 50, so building the archive again cannot bring it to 999.
    // The mismatch lasts and the result is recorded as 0.
    AddLine(1, QDate(2021, 1, 1), 1, 10, 999.0);
    EXPECT_FALSE(kvb::VerifArchive());
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::ArchiveVerifiee), "0");
}

// The same gap of 999 against 50 fails for a client of class 4110. For a tenant of class 4111 the
// archived lines are removed and the verification succeeds, so a true result does not mean that
// the archive was left unchanged.
TEST_F(ArchiveBuildTest, VerificationDropsTheLinesOfAMismatchedTenant)
{
    platform::db::Database archive = CreateArchive();
    // The class is changed in the archive and given to the open-year account as well, so that both
    // sides agree that this is a tenant.
    archive.Execute("UPDATE CPT SET CLASSE='4111' WHERE NUM=10");
    archive.Close();
    db.Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, TYPE, LIB, DEBIT, CREDIT) VALUES (10, '000457', '4111', 0, 'DUPONT', 0, 0)");
    AddLine(1, QDate(2021, 1, 1), 1, 10, 999.0);
    EXPECT_TRUE(kvb::VerifArchive());
    EXPECT_EQ(CountIn(kvb::ArchDb(), "ECR", "NUMCPT=10"), 0);
}

} // namespace
