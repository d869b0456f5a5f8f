/*
 * Drives the maintenance window as a user would and checks what it leaves on disk, in the ledger
 * and in the reference database. A fixture lays three copy files down, loads the window over them
 * and unloads it before the ledger goes. Tests press a tool by its index in Command2, after
 * queuing the answer to the message box it will raise. Outside services (the reader of the
 * services file, the desktop opener, the quitting host) are replaced by hooks. The hooks and
 * reference database set through kvb:: and platform:: functions outlive the window, so a test that
 * sets one clears it again.
 */
#include "shell/ui/dsav.h"

#include "core/bank/services/sagesimport.h"
#include "core/places/sidedatabases.h"
#include "core/records/prefs/prefs.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "tests/schema/ledgerfixture.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/os/processes/desktopopen.h"
#include "shell/utilities/feenotenumbers.h"
#include "tests/support/dialogscript.h"
#include "tests/support/queryrows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Members are destroyed in reverse order, so the window goes before the dialog script that answers
// its questions.
class DSavTest : public kvbtest::LedgerTest {
protected:
    // The files hold only "x" and are no databases, so listing them can rest on no more than their
    // names and folders. They are written before Load because the list is expected to be filled as
    // soon as the window is loaded.
    void SetUp() override
    {
        LedgerTest::SetUp();
        makeFile("data-SAV/KVB #01-02-2024#10-11-12.mdb", "x");
        makeFile("data-SAV/AUTRE #01-02-2024#10-11-12.mdb", "x");
        makeFile("data-SAV/ANT/KVB2019.MDB", "x");
        window.Load();
    }

    // The window is unloaded while the base fixture is still up, the reverse of SetUp.
    void TearDown() override
    {
        window.Unload();
        LedgerTest::TearDown();
    }

    // Gathers the indices of the usable buttons in the order Indices() gives them. The expected
    // vectors are compared element by element, so that order counts.
    std::vector<int> enabled() const
    {
        std::vector<int> found;
        for (int index : window.Command2.Indices())
            if (window.Command2[index].isEnabled())
                found.push_back(index);
        return found;
    }

    QStringList lines() const
    {
        QStringList shown;
        for (int row = 0; row < window.List1->count(); ++row)
            shown << window.List1->item(row)->text();
        return shown;
    }

    kvbtest::DialogScript dialogs;
    kvb::DSav window;
};

TEST_F(DSavTest, TheCopiesOfTheOpenDatabaseAreListedWithTheirTools)
{
    EXPECT_EQ(window.windowTitle(), "Utilitaires techniques");
    // The file name carries the label: "KVB #01-02-2024#10-11-12.mdb" splits at each # into base
    // name, date and time, and the dashes of the time become colons. The AUTRE copy has the same
    // stamp and differs only in its base name.
    EXPECT_EQ(lines(), QStringList{"KVB.mdb du 01-02-2024 à 10:11:12"}) << "another database's copy is not listed";
    EXPECT_EQ(window.List1->currentRow(), 0);
    EXPECT_EQ(enabled(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(window.Command2[13].text(), "Calcul des lignes en 'N'...");

    window.Combo1->setCurrentIndex(1);
    EXPECT_EQ(lines(), QStringList{"KVB2019.MDB"});
    // The second entry of Combo1 lists the ANT folder, whose file has no stamp and is shown under
    // its plain name. Tools 0, 2 and 3 are off for it; the others stay usable.
    EXPECT_EQ(enabled(), (std::vector<int>{1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST_F(DSavTest, DeletingACopyAsksFirst)
{
    // The answer is queued before the click because the box is raised, and answered, inside
    // Command2_Click.
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Voulez-vous supprimer la copie KVB.mdb du 01-02-2024 à 10:11:12 ?");
    window.Command2_Click(2);
    EXPECT_TRUE(QFile::exists(path("data-SAV/KVB #01-02-2024#10-11-12.mdb")));
    EXPECT_EQ(dialogs.Asked().at(0).title, "Supprimer la copie");
}

TEST_F(DSavTest, TheLinesInNAreComputedAgain)
{
    db.Execute("INSERT INTO TAXE (NUM, [DATE]) VALUES (1, #03/15/2016#)");
    // MT starts at 99, which matches nothing, so the 9 read at the end can only come from the
    // computation: 2 x 3 x 1.5. The factors are stored as text, and the price has a decimal comma.
    db.Execute("INSERT INTO LIGNES_TAXE (NUMJTX, CPT, QTBASE, SERIE, PRIX, MT) VALUES (1, '7062010N', '2', '3', '1,5', 99)");
    window.Show();
    window.Command2_Click(13);
    EXPECT_TRUE(window.isHidden());
    EXPECT_DOUBLE_EQ(platform::CDbl(ReadIn(db, "SELECT MT FROM LIGNES_TAXE", "MT")), 9);
}

TEST_F(DSavTest, TheReferencesRepairAsksThenRuns)
{
    kvb::WritePref(kvb::Pref::DateComptable, QStringLiteral("16/03/2026"));
    db.Execute("INSERT INTO CPT (NUM, CLASSE, NCPT, LIB, JFC_PAYS, REFCDC_NONMODIF, MIGRATION_DATE) "
               "VALUES (900, '4119', '000900', 'DUPONT', 'A0001', 1, #01/10/2026#)");
    // This row links the account to its file: NUM4119 = 900 points at CPT.NUM, and IDAFF gives the
    // F0042 that must replace A0001.
    db.Execute("INSERT INTO VRTVALID (NUM, NUM4119, IDAFF) VALUES (1, 900, 'F0042')");
    const QString question = "Voulez-vous corriger les références Axxxx subsistant éventuellement à la place de Fxxxx dans "
                             "des 4119 migrés, en les récupérant dans les AO de migration ?";
    dialogs.AnswerMsgBox(platform::ui::vbNo, question);
    window.Command2_Click(10);
    // Answering No must leave the row as it was, which also lets the second run start from the
    // same state.
    EXPECT_EQ(platform::CStr(ReadIn(db, "SELECT JFC_PAYS FROM CPT WHERE NUM=900", "JFC_PAYS")), "A0001");
    dialogs.AnswerMsgBox(platform::ui::vbYes, question);
    window.Command2_Click(10);
    EXPECT_EQ(platform::CStr(ReadIn(db, "SELECT JFC_PAYS FROM CPT WHERE NUM=900", "JFC_PAYS")), "F0042");
    // Asked() keeps the boxes of both runs, so index 1 is the question of the second one.
    EXPECT_EQ(dialogs.Asked().at(1).title, "VORELI - Utilitaire 1");
}

// No Jet file can be written here: the services file is read through a stand-in of the reader,
// which hands the rows of table SERVICE over as the real reader would.
TEST_F(DSavTest, TheServicesFileIsImportedIntoTheReferenceDatabase)
{
    platform::db::Database reference = platform::db::Database::Create(path("data/KvbRem.MDB"));
    reference.Execute("CREATE TABLE SAGES (CODE TEXT(10), NOMCH TEXT(50), TYPE_SERVICE TEXT(32), CDBQ TEXT(5), CDGUI TEXT(5), "
                      "COMPTE1 TEXT(11), CLE1 TEXT(2), COMPTE2 TEXT(11), CLE2 TEXT(2), IBAN_PAPIER TEXT(34), "
                      "IBAN_ELEC TEXT(34), BIC TEXT(11))");
    // Jet text columns refuse an empty string unless AllowZeroLength is set, and CREATE TABLE
    // alone does not set it here.
    for (const char* field : {"CODE", "COMPTE1", "CLE1"})
        reference.TableDefs()[QStringLiteral("SAGES")].Fields()[QLatin1String(field)].SetAllowZeroLength(true);
    // One row for each outcome: 7501 is also in the imported file and must take its new name,
    // while 9999 is absent from it and must vanish. The count of 1 below checks both.
    reference.Execute("INSERT INTO SAGES (CODE, NOMCH, TYPE_SERVICE) VALUES ('7501', 'ANCIEN', 'SPF')");
    reference.Execute("INSERT INTO SAGES (CODE, NOMCH) VALUES ('9999', 'DISPARU')");
    kvb::SetReferenceDb(reference);
    QString asked;
    // The reader notes the path it is given in a local variable captured by reference, so it must
    // be taken out again before this test returns.
    kvb::SetSagesMdbReader([&asked](const QString& file, QList<kvb::SagesServiceRow>& rows, QString&) {
        asked = file;
        rows.append({"7501", "FR7630001007941234567890185", "BDFEFRPPCCT", "SPF PARIS 1"});
        return true;
    });
    dialogs.AnswerMsgBox(platform::ui::vbOK, "L'import terminé !");
    window.Command2[5].click();
    EXPECT_EQ(dialogs.Asked().at(0).title, "fichierServices.mdb");
    EXPECT_TRUE(asked.endsWith("fichierServices.mdb")) << asked.toStdString();
    EXPECT_EQ(platform::CStr(ReadIn(reference, "SELECT COUNT(*) AS N FROM SAGES", "N")), "1");
    EXPECT_EQ(platform::CStr(ReadIn(reference, "SELECT NOMCH FROM SAGES", "NOMCH")), "SPF PARIS 1");
    EXPECT_EQ(platform::CStr(ReadIn(reference, "SELECT TYPE_SERVICE FROM SAGES", "TYPE_SERVICE")), "SPF");

    kvb::SetSagesMdbReader({});
    dialogs.AnswerMsgBox(platform::ui::vbOK);
    window.Command2[5].click();
    // The style also carries the button set, so the icon is masked out before it is compared.
    EXPECT_EQ(dialogs.Asked().at(1).style & platform::ui::vbCritical, platform::ui::vbCritical) << "no such file here";
    EXPECT_EQ(platform::CStr(ReadIn(reference, "SELECT COUNT(*) AS N FROM SAGES", "N")), "1");
    // The shared handle is dropped before the database is closed, so that no later test finds a
    // closed one.
    kvb::SetReferenceDb({});
    reference.Close();
}

TEST_F(DSavTest, TheArchiveSwitchFollowsItsMarker)
{
    // Without the data/ANT folder there is nowhere to put the marker, so the box falls back to
    // unchecked after the click.
    window.Check1->click();
    EXPECT_FALSE(window.Check1->isChecked()) << "no closed years, no marker";
    QDir().mkpath(path("data/ANT"));
    window.Check1->click();
    EXPECT_TRUE(window.Check1->isChecked());
    EXPECT_TRUE(QFile::exists(path("data/ANT/--- ARCHIVE INACTIVE ---")));
    // The same click removes the marker: the file's presence is the state, and the box follows it.
    window.Check1->click();
    EXPECT_FALSE(QFile::exists(path("data/ANT/--- ARCHIVE INACTIVE ---")));
}

} // namespace

namespace {

// Short numbers are padded and long ones keep their last four digits: "12" gives 0012, "12345"
// gives 2345. The two-digit year of the note follows a slash. A number that already has a slash,
// or is empty, comes back unchanged, and without a date there is no suffix.
TEST(FourDigitFeeNoteNumber, PaddedWithTheYearOfItsNote)
{
    const struct {
        const char* number;
        const char* date;
        const char* expected;
    } cases[] = {
        {"12", "05/03/2026", "0012/26"}, {"12345", "05/03/2026", "2345/26"}, {"12/26", "05/03/2026", "12/26"},
        {"", "05/03/2026", ""},          {"7", "", "0007"},                  {"0042", "31/12/1999", "0042/99"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::FourDigitFeeNoteNumber(c.number, c.date), c.expected) << c.number << " " << c.date;
}

TEST_F(DSavTest, FeeNoteNumbersAreWrittenOnFourDigitsAndTheWindowGoes)
{
    db.Execute("INSERT INTO TAXE (NTAXE, [DATE]) VALUES ('12', #03/05/2026#)");
    db.Execute("INSERT INTO TAXE (NTAXE, [DATE]) VALUES ('12345', #03/05/2026#)");
    // '3/25' already has its year and is kept, although its own date would give 26.
    db.Execute("INSERT INTO TAXE (NTAXE, [DATE]) VALUES ('3/25', #03/05/2026#)");
    db.Execute("INSERT INTO TAXE (NTAXE) VALUES ('')");
    // Set to true first, so that the false checked at the end is the command's doing.
    window.bShowHide = true;
    window.Command2_Click(7);
    EXPECT_EQ(kvbtest::QueryRows(db, "SELECT NTAXE FROM TAXE ORDER BY NUM"),
              (QStringList{"0012/26", "2345/26", "3/25", ""}));
    EXPECT_FALSE(window.bShowHide);
}

TEST_F(DSavTest, QuitAndExploreEndsTheProgramOnlyWhenTheQuitIsAccepted)
{
    // On Unix, "true" is a command that does nothing and succeeds, so no file manager opens during
    // the test.
    platform::SetDesktopOpener(QStringLiteral("true"));
    bool accept = false;
    int ended = 0;
    // Both hooks capture locals by reference: changing accept between the two clicks changes the
    // answer without setting the host again.
    window.host = {.doQuit = [&accept] { return accept; }, .endProgram = [&ended] { ++ended; }};
    window.Command2_Click(4);
    EXPECT_EQ(ended, 0);
    accept = true;
    window.Command2_Click(4);
    EXPECT_EQ(ended, 1);
    platform::SetDesktopOpener(QString());
}

} // namespace
