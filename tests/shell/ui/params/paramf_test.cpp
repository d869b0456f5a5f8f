/*
 * Exercises the ParamF parameter window against a small seeded database, through its public
 * controls and click handlers. Each test gets the same accounts, leases and preferences from the
 * fixture, acts on the window, then reads the outcome back from the preferences, the tables, the
 * lists or the template folder. Message boxes and modal windows are scripted before the action
 * that raises them, because that action does not return until they are answered. The last test
 * covers the menu command that guards access to the window.
 */
#include "core/records/prefs/prefs.h"
#include "platform/os/processes/desktopopen.h"
#include "platform/vb/format/format.h"
#include "print/ui/dialog/ddateannexe.h"
#include "tests/core/questionscript.h"
#include "tests/support/whenshownmodal.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/msgbox.h"
#include "shell/ui/params/paramcommands.h"
#include "shell/ui/params/paramf.h"
#include "tests/core/usersfixture.h"
#include "tests/support/dialogscript.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace paramftest {

using kvb::Pref;

// Adds two accounts, two leases and four preferences to what UsersTest prepares. The expected
// texts in the tests derive from these rows, so a changed seed means changed expectations.
class ParamFTest : public kvbtest::UsersTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the statements below already use db.
        UsersTest::SetUp();
        db.Execute(QStringLiteral("CREATE TABLE CPT (NUM COUNTER, LIB TEXT(50))"));
        db.Execute(QStringLiteral("CREATE INDEX NUM ON CPT(NUM) WITH PRIMARY"));
        db.Execute(QStringLiteral("CREATE TABLE BAILFERM (NUM COUNTER, NOBAIL TEXT(5), NUMLOC LONG, MOISFACT TEXT(36), DTINDEX DATETIME)"));
        // Saving reloads the rent parameters, whose VAT rate is a tariff variable.
        db.Execute(QStringLiteral("ALTER TABLE VARTAXE ADD COLUMN VALVAR TEXT(255)"));
        AllowZeroLength(db);
        // NUM is a counter, so DURAND gets 1 and PETIT gets 2. The leases point to these numbers
        // through NUMLOC, which is how B2 comes to be shown with PETIT.
        db.Execute(QStringLiteral("INSERT INTO CPT (LIB) VALUES ('DURAND')"));
        db.Execute(QStringLiteral("INSERT INTO CPT (LIB) VALUES ('PETIT')"));
        // SQL date literals put the month first: #10/01/2023# is 1 October 2023 and appears in the
        // list as 01/10/2023. B2 has the same MOISFACT but no DTINDEX, which gives two separate
        // periods.
        db.Execute(QStringLiteral("INSERT INTO BAILFERM (NOBAIL, NUMLOC, MOISFACT, DTINDEX) VALUES ('B1', 1, '11', #10/01/2023#)"));
        db.Execute(QStringLiteral("INSERT INTO BAILFERM (NOBAIL, NUMLOC, MOISFACT) VALUES ('B2', 2, '11')"));
        // Stored with a decimal point whatever the display: "3.5" is shown as "3,50", and "2,50"
        // is saved as "2.5".
        PutPref(db, Pref(106), QStringLiteral("3.5"));
        PutPref(db, Pref(122), QStringLiteral("15"));
        PutPref(db, Pref::FacturationFermageAuJour, QStringLiteral("1"));
        PutPref(db, Pref(113), QStringLiteral("1"));
    }

    void TearDown() override
    {
        // A window left open by one test must not reach the next, as the last test expects to find
        // no ParamF at all.
        for (platform::ui::Window* window : platform::ui::Forms())
            window->Unload();
        UsersTest::TearDown();
    }
};

TEST_F(ParamFTest, LoadsChecksAndWritesTheParameters)
{
    kvb::ParamF& window = platform::ui::DefaultForm<kvb::ParamF>();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Paramètres des fermages"));
    EXPECT_EQ(window.Text1[1].text(), QStringLiteral("3,50"));
    EXPECT_EQ(window.Text1[15].text(), QStringLiteral("15"));
    EXPECT_EQ(window.Combo1[0].currentText(), QStringLiteral("Non"));
    EXPECT_TRUE(window.Check1[3].isHidden());
    EXPECT_TRUE(window.Check1[3].isChecked());

    QString message;
    // Field 15 holds a day of February, so 31 is refused. An accepted value is also rewritten in
    // place: 5 becomes 05, and 2,5 in field 1 becomes 2,50.
    window.Text1[15].setText(QStringLiteral("31"));
    EXPECT_FALSE(window.ValidControl(15, message));
    EXPECT_EQ(message, QStringLiteral("Ce jour n'est pas valide !"));
    window.Text1[15].setText(QStringLiteral("5"));
    EXPECT_TRUE(window.ValidControl(15, message));
    EXPECT_EQ(window.Text1[15].text(), QStringLiteral("05"));
    window.Text1[1].setText(QStringLiteral("2,5"));
    EXPECT_TRUE(window.ValidControl(1, message));
    EXPECT_EQ(window.Text1[1].text(), QStringLiteral("2,50"));

    // Index 2 saves, whereas index 1 leaves without saving.
    window.Command1_Click(2);
    EXPECT_EQ(kvb::ReadPref(Pref(106)), QStringLiteral("2.5"));
    EXPECT_EQ(kvb::ReadPref(Pref(122)), QStringLiteral("05"));
    // Neither of these was edited, so saving has to keep the seeded values.
    EXPECT_EQ(kvb::ReadPref(Pref::FacturationFermageAuJour), QStringLiteral("1"));
    EXPECT_EQ(kvb::ReadPref(Pref(113)), QStringLiteral("1"));
}

TEST_F(ParamFTest, EnterChecksTheFieldAndMovesOnWithoutSaving)
{
    bool stillOpen = false;
    bool keptOnRefusal = false;
    QString day;
    // Registered before Show, which blocks until the window closes. The results go into locals
    // captured by reference and are checked once Show has returned.
    kvbtest::WhenShownModal<kvb::ParamF>([&](kvb::ParamF& window) {
        QLineEdit& february = window.Text1[15];
        // The field's grandparent is its tab page. That page has to be the current one, because a
        // widget on a hidden page cannot receive keyboard focus.
        window.SSTab1->setCurrentWidget(february.parentWidget()->parentWidget());
        february.setFocus();
        february.setText(QStringLiteral("31"));
        {
            kvbtest::DialogScript dialogs;
            dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Ce jour n'est pas valide !"));
            QTest::keyClick(&february, Qt::Key_Return);
        }
        keptOnRefusal = february.hasFocus();
        february.setText(QStringLiteral("5"));
        QTest::keyClick(&february, Qt::Key_Return);
        day = february.text();
        EXPECT_FALSE(february.hasFocus());
        stillOpen = window.isVisible();
        // Closes the window so that the modal Show can return; it also drops the accepted 05,
        // hence the 15 still stored.
        window.Command1_Click(1);
    });
    platform::ui::DefaultForm<kvb::ParamF>().Show(platform::ui::ShowMode::Modal);
    EXPECT_TRUE(keptOnRefusal);
    EXPECT_EQ(day, QStringLiteral("05"));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(kvb::ReadPref(Pref(122)), QStringLiteral("15"));
}

TEST_F(ParamFTest, AnnulerWritesNothing)
{
    kvb::ParamF& window = platform::ui::DefaultForm<kvb::ParamF>();
    window.Text1[1].setText(QStringLiteral("9"));
    window.Command1_Click(1);
    EXPECT_EQ(kvb::ReadPref(Pref(106)), QStringLiteral("3.5"));
}

TEST_F(ParamFTest, RevisionPeriodsListTheirLeasesThoseWithoutDateIncluded)
{
    kvb::ParamF& window = platform::ui::DefaultForm<kvb::ParamF>();
    ASSERT_EQ(window.List1->count(), 2);
    // The undated text is a prefix of the dated one, so anything looser than an exact match would
    // find both rows.
    const QList<QListWidgetItem*> undated = window.List1->findItems(QStringLiteral("11          \t"), Qt::MatchExactly);
    ASSERT_EQ(undated.size(), 1);
    EXPECT_EQ(window.List1->findItems(QStringLiteral("11          \t01/10/2023"), Qt::MatchExactly).size(), 1);
    // Changing the current row is what fills the grid with the leases of that period.
    window.List1->setCurrentItem(undated.first());
    ASSERT_EQ(window.SSDBGrid1->rowCount(), 1);
    EXPECT_EQ(window.SSDBGrid1->item(0, 0)->text(), QStringLiteral("B2"));
    EXPECT_EQ(window.SSDBGrid1->item(0, 1)->text(), QStringLiteral("PETIT"));
}

TEST_F(ParamFTest, ATemplateIsDeletedOnlyOnYes)
{
    const QString folder = kvb::FarmTemplateFolder(1);
    QDir().mkpath(folder);
    // Two files but one list entry expected: the blank letter is kept out of List2.
    for (const char* name : {"Lettre vierge.rtf", "Relance.rtf"}) {
        QFile file(QDir(folder).filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    kvb::ParamF& window = platform::ui::DefaultForm<kvb::ParamF>();
    window.Option1[1].setChecked(true);
    ASSERT_EQ(window.List2->count(), 1);
    kvbtest::DialogScript dialogs;
    const QString question = QStringLiteral("Voulez-vous vraiment supprimer \"Relance\" des \"Modèles locataires\"?");
    dialogs.AnswerMsgBox(platform::ui::vbNo, question);
    // No row is chosen by the test; the question naming Relance shows that the filled list already
    // has a current entry.
    window.Command3_Click(2);
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("Relance.rtf"))));
    dialogs.AnswerMsgBox(platform::ui::vbYes, question);
    window.Command3_Click(2);
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("Relance.rtf"))));
    EXPECT_EQ(window.List2->count(), 0);
}

TEST_F(ParamFTest, ADoubleClickedPeriodTakesItsNewRevisionDateAtOnce)
{
    kvb::ParamF& window = platform::ui::DefaultForm<kvb::ParamF>();
    const QList<QListWidgetItem*> undated = window.List1->findItems(QStringLiteral("11          \t"), Qt::MatchExactly);
    ASSERT_EQ(undated.size(), 1);
    window.List1->setCurrentItem(undated.first());
    kvbtest::WhenShownModal<kvb::DdateAnnexe>([](kvb::DdateAnnexe& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Date de révision pour 11"));
        EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Nouvelle date"));
        EXPECT_EQ(dialog.Text1->text(), QString());
        dialog.Text1->setText(QStringLiteral("01/04/2024"));
        dialog.Command1_Click(0);
    });
    window.List1_DblClick();
    EXPECT_EQ(window.List1->findItems(QStringLiteral("11          \t01/04/2024"), Qt::MatchExactly).size(), 1);
    // B1 shares month 11 but has its own date, so the change must reach only the undated leases.
    EXPECT_EQ(window.List1->findItems(QStringLiteral("11          \t01/10/2023"), Qt::MatchExactly).size(), 1);
    // Leaving without saving does not undo the new date, which was already written to BAILFERM
    // when the dialog was accepted.
    window.Command1_Click(1);
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT DTINDEX FROM BAILFERM WHERE NOBAIL='B2'"), platform::db::dbOpenSnapshot);
    EXPECT_EQ(platform::Format(rs.Value(QStringLiteral("DTINDEX")), QStringLiteral("dd/mm/yyyy")), QStringLiteral("01/04/2024"));
}

TEST_F(ParamFTest, ANewTemplateIsCopiedFromTheBlankLetterAndOpened)
{
    const QString folder = kvb::FarmTemplateFolder(0);
    QDir().mkpath(folder);
    QFile blank(QDir(folder).filePath(QStringLiteral("Lettre vierge.rtf")));
    ASSERT_TRUE(blank.open(QIODevice::WriteOnly));
    blank.write("{\\rtf1 }");
    // Closing flushes the content to disk before the window copies the file.
    blank.close();
    // A command that does nothing stands in for the desktop application that would otherwise open
    // the new template.
    platform::SetDesktopOpener(QStringLiteral("/bin/true"));
    kvb::ParamF& window = platform::ui::DefaultForm<kvb::ParamF>();
    window.Option1[0].setChecked(true);
    // The name with path parts must add no file to the folder and raise no message; the plain one
    // creates Relance.rtf and announces it.
    for (const char* name : {"..\\..\\KVB", "Relance"}) {
        kvbtest::QuestionScript questions;
        questions.Answer(16, 1, {{"Text1(26)", name}});
        kvbtest::DialogScript dialogs;
        if (QByteArray(name) == "Relance")
            dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Vous devez à présent personnaliser ce modèle"));
        window.Command3_Click(0);
        dialogs.VerifyAllUsed();
    }
    platform::SetDesktopOpener(QString());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), (QStringList{QStringLiteral("Lettre vierge.rtf"), QStringLiteral("Relance.rtf")}));
    ASSERT_EQ(window.List2->count(), 1);
    // The list still holds Relance, so both the selection and the current item are cleared to
    // reach the case with nothing to modify.
    window.List2->clearSelection();
    window.List2->setCurrentItem(nullptr);
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Il n'y a pas de modèle à modifier !"));
    window.Command3_Click(1);
}

TEST_F(ParamFTest, TheMenuRefusesOtherProfilesAndOtherPosts)
{
    kvbtest::DialogScript dialogs;
    const QString refusal = QStringLiteral("Vos droits d'accès n'autorisent pas la modification des paramètres !");
    kvb::CurrentUser().PROFIL = 2;
    dialogs.AnswerMsgBox(platform::ui::vbOK, refusal);
    kvb::ShowFarmParams();
    // With the profile back at 1, the second refusal can only come from MainPost.
    kvb::CurrentUser().PROFIL = 1;
    kvb::Workstation().MainPost = false;
    dialogs.AnswerMsgBox(platform::ui::vbOK, refusal);
    kvb::ShowFarmParams();
    EXPECT_EQ(platform::ui::FindForm<kvb::ParamF>(), nullptr);
}

} // namespace paramftest
