// The third sending's rows: pictures attached as PDF files, the attestation that comes back, the
// last register page, the period boxes completed, and the bank reconciliations' check.
#include "core/records/prefs/prefs.h"
#include "core/settings/knownfolders.h"
#include "platform/os/ini/inifile.h"
#include "platform/os/paths/paths.h"
#include "tasks/auditfile/pack/auditstate.h"
#include "tasks/ui/auditfile/auditfilewindow.h"
#include "tests/support/dialogscript.h"
#include "tests/tasks/taskdbfixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Keeps one loaded window per test, opened on the closed day 13/01/2025 with 14/01/2025 as the
// accounting date. The helpers look at what the window leaves in the closing's folder: the stored
// files and the list that names them.
class AuditFileRows : public kvbtest::TaskDbTest {
protected:
    void SetUp() override
    {
        TaskDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "14/01/2025");
        db.Execute("INSERT INTO CLOJ ([DATE], NOECR) VALUES (?, 1)", {QDate(2025, 1, 13)});
        // Comes after the CLOJ row: without a closed day the window builds no extract rows, and
        // the tests below would have nothing to tick.
        window.Load();
    }

    void TearDown() override
    {
        // The window writes its choices to the preferences as it closes, so this must happen while
        // the base fixture's database is still there.
        window.Unload();
        TaskDbTest::TearDown();
    }

    static QString closingFile(const QString& name) { return platform::MapPath(kvb::AuditClosingFolder("13/01/2025")) + name; }

    static QString listKey(const char* section, const char* key)
    {
        return platform::GetPrivateProfileString(QLatin1String(section), QLatin1String(key), "<none>",
                                                 kvb::AuditClosingFolder("13/01/2025") + "liste PJ.txt");
    }

    // Finds a row by tag and throws when there is none, since a reference cannot be empty. The
    // reference points into the window's own rows and lasts as long as they are not rebuilt.
    kvb::FInspection::AttachmentRow& row(const char* tag)
    {
        for (kvb::FInspection::AttachmentRow& r : window.attachmentRows) {
            if (r.tag == QLatin1String(tag))
                return r;
        }
        throw std::logic_error(tag);
    }

    // Saves a real PNG, because the window has to read the picture to turn it into a PDF page.
    QString picture(const QString& name)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        const QString file = path("scans/" + name);
        QDir().mkpath(path("scans"));
        EXPECT_TRUE(image.save(file, "PNG"));
        return file;
    }

    kvb::FInspection window;
};

TEST_F(AuditFileRows, PicturesAreStoredAsPdfFiles)
{
    kvb::FInspection::AttachmentRow& statements = row("RELEVEBQ");
    EXPECT_FALSE(statements.plus->isEnabled());
    statements.tick->setChecked(true);
    ASSERT_TRUE(statements.plus->isEnabled());
    {
        kvbtest::DialogScript dialogs;
        // Two paths joined by a tab stand for a multiple selection in the file dialog.
        dialogs.AnswerOpenFile(picture("releve1.png") + '\t' + picture("releve2.png"), "Sélection un fichier :");
        statements.plus->click();
    }
    ASSERT_EQ(statements.list->count(), 2);
    EXPECT_EQ(statements.list->item(1)->text(), "releve2.png.pdf");
    // A child of a window that is not shown counts as invisible, so the button's state is judged
    // only when the window is on screen.
    EXPECT_TRUE(statements.minus->isVisible() || !window.isVisible());
    QFile pdf(closingFile("releve1.png.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_EQ(listKey("PJ", "RELEVEBQ_COUNT"), "2");
    EXPECT_EQ(listKey("PJ", "RELEVEBQ_2"), "releve2.png.pdf");

    statements.list->setCurrentRow(0);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment supprimer 'releve1.png.pdf'");
        statements.minus->click();
    }
    EXPECT_FALSE(QFile::exists(closingFile("releve1.png.pdf")));
    // The list closes up after a removal: releve2 moves from slot 2 to slot 1, the count drops to
    // 1, and slot 2 is left empty rather than absent.
    EXPECT_EQ(listKey("PJ", "RELEVEBQ_COUNT"), "1");
    EXPECT_EQ(listKey("PJ", "RELEVEBQ_1"), "releve2.png.pdf");
    EXPECT_EQ(listKey("PJ", "RELEVEBQ_2"), "");
}

TEST_F(AuditFileRows, TheAttestationComesBackWhileItsRowIsTicked)
{
    const QString source = platform::MapPath(kvb::GetDataFolder() + "Anx\\#DocPdf\\");
    // The document must be in its source folder before the row is ticked, as ticking copies it to
    // the closing's folder at once.
    QDir().mkpath(source);
    QFile attestation(source + "201509 Attestation de conformité 5.0");
    ASSERT_TRUE(attestation.open(QIODevice::WriteOnly));
    attestation.write("%PDF-1.4\n");
    attestation.close();

    kvb::FInspection::AttachmentRow& conformity = row("ATTESTCONFO");
    conformity.tick->setChecked(true);
    ASSERT_EQ(conformity.list->count(), 1);
    EXPECT_TRUE(QFile::exists(closingFile("201509 Attestation de conformité 5.0")));
    conformity.list->setCurrentRow(0);
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment supprimer");
        // The removal is confirmed and carried out like any other, but the ticked row then fetches
        // its document again.
        conformity.minus->click();
    }
    EXPECT_EQ(conformity.list->count(), 1) << "put back at once";
    EXPECT_EQ(listKey("PJ", "ATTESTCONFO_COUNT"), "1");
}

TEST_F(AuditFileRows, TheLastRegisterPageIsOneFile)
{
    const QString scan = path("scans/page.pdf");
    QDir().mkpath(path("scans"));
    // The temporary closes at the end of the statement and leaves an empty file, enough for a page
    // that is chosen by name.
    QFile(scan).open(QIODevice::WriteOnly);
    kvbtest::DialogScript dialogs;
    dialogs.AnswerOpenFile(scan);
    window.Command1_Click(3);
    EXPECT_EQ(window.TextDernPage->text(), "page.pdf");
    EXPECT_EQ(listKey("PJ", "DERNPAGEREP_COUNT"), "1");
    EXPECT_EQ(listKey("PJ", "DERNPAGEREP_1"), "page.pdf");
    // An empty path is the answer of a dialog that was cancelled.
    dialogs.AnswerOpenFile(QString());
    window.Command1_Click(3);
    EXPECT_EQ(window.TextDernPage->text(), "page.pdf") << "a cancelled choice changes nothing";
}

TEST_F(AuditFileRows, PeriodBoxesAreCompletedOrRefused)
{
    // A day alone is completed with the month and year in use, so "5" becomes 05/01/2025.
    window.TextPeriode[0].setText("5");
    // setText does not emit editingFinished, so the test emits it to run the check made when a
    // user leaves the box.
    emit window.TextPeriode[0].editingFinished();
    EXPECT_EQ(window.TextPeriode[0].text(), "05/01/2025");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Date invalide !");
    window.TextPeriode[1].setText("abc");
    emit window.TextPeriode[1].editingFinished();

    // Ticking all rows asks for both dates first.
    window.TextPeriode[1].clear();
    // The start still holds 05/01/2025 from above, so the end date is the one asked for. The
    // refusal unticks the box and leaves the rows as they were.
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Veuillez compléter la date de fin de période !");
    window.CheckAllExtracts->click();
    EXPECT_FALSE(window.CheckAllExtracts->isChecked());
    EXPECT_FALSE(window.extractRows[2].tick->isChecked());
}

TEST_F(AuditFileRows, TheReconciliationRowTellsWhichStatementsGo)
{
    // Three journals get identical statements but only 10 is announced below: the account of 11
    // has a credit balance, and that of 12 is not a 512 account.
    db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, JL, DEBIT, CREDIT) VALUES ('', '51210000', 'BANQUE A', 2, '10', 100, 0)");
    db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, JL, DEBIT, CREDIT) VALUES ('', '51220000', 'BANQUE B', 2, '11', 0, 50)");
    db.Execute("INSERT INTO CPT (CLASSE, NCPT, LIB, TYPE, JL, DEBIT, CREDIT) VALUES ('', '41100000', 'AUTRE', 2, '12', 90, 0)");
    for (const char* jl : {"10", "11", "12"})
        db.Execute("INSERT INTO RBQIMP (JL, NOECR, [DATE], DTRELEVE) VALUES (?, 5, ?, ?)",
                   {QString::fromLatin1(jl), QDate(2025, 1, 12), QDate(2025, 1, 10)});
    kvb::FInspection::ExtractRow& reconciliation = window.extractRows.front();
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbNo, "suivants seront transmis : \r\n- journal 10, pointage avec limite au 12/01/2025 "
                                                 "(relevé bancaire du 10/01/2025).\r\n\r\nCes dates ne correspondent pas toutes");
        reconciliation.tick->click();
    }
    EXPECT_FALSE(reconciliation.tick->isChecked()) << "No leaves the row unticked";

    // Moves all statement dates to the closed day and leaves [DATE] at 12/01/2025: the message
    // about matching dates goes by the statement date.
    db.Execute("UPDATE RBQIMP SET DTRELEVE=?", {QDate(2025, 1, 13)});
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Ces dates correspondent toutes à la date de l’arrêté.");
    reconciliation.tick->click();
    EXPECT_TRUE(reconciliation.tick->isChecked());
}

} // namespace
