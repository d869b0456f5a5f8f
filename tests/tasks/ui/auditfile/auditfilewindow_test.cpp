// The audit-file window offscreen: its opening on the cycle's state, the sending mailed
// through a loopback SMTP server and recorded, the refusals before any mail, the choices kept
// from one opening to the next, and a new cycle.
#include "core/records/prefs/prefs.h"
#include "platform/os/ini/inifile.h"
#include "platform/os/paths/paths.h"
#include "tasks/auditfile/pack/auditlist.h"
#include "tasks/auditfile/pack/auditstate.h"
#include "tasks/ui/auditfile/auditfilewindow.h"
#include "tests/core/loopbackmailfixture.h"
#include "tests/core/questionscript.h"
#include "tests/support/dialogscript.h"
#include "tests/support/loopbackserver.h"
#include "tests/tasks/taskdbfixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Sets up the closed day 13/01/2025, the accounting date 14/01/2025 and a cycle with nothing sent.
// It loads no window, so a test can change the stored state first and open several windows in
// turn.
class AuditFileWindow : public kvbtest::TaskDbTest {
protected:
    void SetUp() override
    {
        TaskDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "14/01/2025");
        kvb::WritePref(kvb::Pref(16), "7123");
        // Holds the number of the last sending made: "0" before the first, "1" once it is
        // recorded.
        kvb::WritePref(kvb::Pref(410), "0");
        db.Execute("INSERT INTO CLOJ ([DATE], NOECR) VALUES (?, 1)", {QDate(2025, 1, 13)});
        kvbtest::WriteMailKey(QStringLiteral("EMAIL"), "SmtpSender", QStringLiteral("etude@dupont.notaires.fr"));
    }

    static QString closingFolder() { return platform::MapPath(kvb::AuditClosingFolder("13/01/2025")); }

    // A generated document of sending n, of the given size; answers its native path.
    static QString generated(int sending, const QString& name, qint64 size = 2000)
    {
        // Each sending has its own folder, "Envoi 1" and so on, inside the closing's folder.
        const QString folder = QDir(closingFolder()).filePath(QStringLiteral("Envoi %1").arg(sending));
        QDir().mkpath(folder);
        const QString file = QDir(folder).filePath(name);
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("%PDF-1.4\n");
        // Brings the file to the wanted size without writing the content, so a document of ten
        // mebibytes costs little. The header written before it stays at the start.
        EXPECT_TRUE(out.resize(size));
        return file;
    }

    static QString stateKey(const char* key)
    {
        return platform::GetPrivateProfileString("ARRETE", QLatin1String(key), "<none>", kvb::AuditStateFile());
    }
};

TEST_F(AuditFileWindow, OpensOnTheFirstSendingOfTheLastClosedDay)
{
    kvb::FInspection window;
    window.Load();
    EXPECT_EQ(window.windowTitle(), "Transmission des documents préparatoires à l'inspection - Arrêté de caisse au 13/01/2025");
    EXPECT_EQ(window.LabelDateCloj->text(), "13/01/2025");
    EXPECT_TRUE(window.OptionEnvoi[0].isChecked());
    EXPECT_EQ(window.CurrentSending(), 1);
    // Tab n belongs to sending n, and only the current sending's tab shows; tab 0 is common to
    // them.
    EXPECT_TRUE(window.SSTab1->isTabVisible(1));
    EXPECT_FALSE(window.SSTab1->isTabVisible(2));
    EXPECT_FALSE(window.SSTab1->isTabVisible(3));
    EXPECT_EQ(window.TextObjet->text(), "7123 - Arrêté de comptabilité - 1er envoi");
    EXPECT_EQ(window.TextMessage->toPlainText(), "Ci-joints les documents demandés.");
    EXPECT_EQ(window.TextPeriode[1].text(), "13/01/2025");
    // These are the fixed rows. An account added by the user comes after them, so its index is 18.
    ASSERT_EQ(window.extractRows.size(), 18u);
    ASSERT_EQ(window.attachmentRows.size(), 10u);
    // isHidden is true for a widget hidden on purpose, even though the window itself is not shown
    // here; isVisible would be false for all the fields.
    EXPECT_TRUE(window.extractRows[0].start->isHidden()) << "the reconciliation row has an end date only";
    EXPECT_EQ(window.attachmentRows[0].fileLabel, "Report taxe N-2");
    EXPECT_TRUE(QDir(closingFolder()).exists());

    // Takes the names to list, how many documents are missing, and the paths of the files to
    // attach. No path is needed here, as only the list is looked at.
    window.ShowGeneration({"a.PDF"}, 0, {});
    // Options count from 0 and sendings from 1, so index 2 is sending 3.
    window.OptionEnvoi[2].click();
    EXPECT_EQ(window.TextObjet->text(), "7123 - Arrêté de comptabilité - 3ème envoi");
    EXPECT_EQ(window.ListPJ->count(), 0) << "a change of sending empties the generated list";
    EXPECT_TRUE(window.SSTab1->isTabVisible(3));
    EXPECT_FALSE(window.SSTab1->isTabVisible(1));
    window.Unload();
}

TEST_F(AuditFileWindow, SendingOneIsMailedAndRecorded)
{
    kvbtest::SmtpTestServer server;
    // The port is known once the server exists, hence this order.
    kvbtest::PointMailAt(QStringLiteral("EMAIL"), server.port());
    auto* window = new kvb::FInspection;
    window->Load();
    const QString balance = generated(1, "Balance au 13-01-2025.PDF");
    // Hands the window a pack that is already made, in place of its own generation.
    window->ShowGeneration({"Balance au 13-01-2025.PDF"}, 0, {balance});
    window->TextInspecteur->setText("inspecteur@chambre.fr");
    // Addresses may be separated by a space: leaving the box turns it into a semicolon, and each
    // address then becomes a recipient of its own, after the inspector.
    window->TextComptable->setText("a@etude.fr b@cabinet.fr");
    emit window->TextComptable->editingFinished();
    EXPECT_EQ(window->TextComptable->text(), "a@etude.fr;b@cabinet.fr");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment envoyer l'e-mail '7123 - Arrêté de comptabilité - 1er envoi' ?");
        dialogs.AnswerMsgBox(platform::ui::vbOK, "cliquez dans 'Accepter'");
        window->Command1_Click(1);
    }
    EXPECT_EQ(server.session().rcptTo, (QStringList{"inspecteur@chambre.fr", "a@etude.fr", "b@cabinet.fr"}));
    EXPECT_TRUE(server.session().data.contains("filename=\"Balance au 13-01-2025.PDF\""));
    EXPECT_FALSE(window->IsLoaded()) << "a sent pack closes the window";
    delete window;
    EXPECT_EQ(stateKey("ENVOI"), "1");
    // The accounting date, on which the mail went, while preference 411 below keeps the closed
    // day, 13/01/2025.
    EXPECT_EQ(stateKey("DTENVOI1"), "14/01/2025");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(410)), "1");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(411)), "13/01/2025");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(408)), "inspecteur@chambre.fr") << "the addresses are kept at closing";
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(409)), "a@etude.fr;b@cabinet.fr");

    // A second window sees only what the first one stored: sending 1 is shown as done and
    // disabled, and the next one is proposed.
    kvb::FInspection next;
    next.Load();
    EXPECT_FALSE(next.OptionEnvoi[0].isEnabled());
    EXPECT_TRUE(next.OptionEnvoi[1].isChecked());
    EXPECT_EQ(next.OptionEnvoi[0].text(), "Envoi n°1 (fait le 14/01/2025)");
    EXPECT_EQ(next.TextInspecteur->text(), "inspecteur@chambre.fr");
    next.Unload();
}

TEST_F(AuditFileWindow, APackBeyondTenMebibytesGoesZipped)
{
    kvbtest::SmtpTestServer server;
    kvbtest::PointMailAt(QStringLiteral("EMAIL"), server.port());
    kvb::FInspection window;
    window.Load();
    // One byte over the limit, 10485761 bytes, the smallest size that has to be zipped.
    const QString big = generated(1, "Etats.PDF", 10LL * 1024 * 1024 + 1);
    window.ShowGeneration({"Etats.PDF"}, 0, {big});
    window.TextInspecteur->setText("inspecteur@chambre.fr");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment envoyer");
        dialogs.AnswerMsgBox(platform::ui::vbOK, "cliquez dans 'Accepter'");
        window.Command1_Click(1);
    }
    // The test never ticks this box; the window does so by itself because of the size. The archive
    // then replaces the document in the mail rather than joining it.
    EXPECT_TRUE(window.CheckZip->isChecked());
    EXPECT_TRUE(QFile::exists(QDir(closingFolder()).filePath("Envoi 1.zip")));
    EXPECT_TRUE(server.session().data.contains("Envoi 1.zip"));
    EXPECT_FALSE(server.session().data.contains("filename=\"Etats.PDF\""));
}

TEST_F(AuditFileWindow, RefusalsComeBeforeAnyMail)
{
    // No mail server is started in this test, as each attempt has to stop before one is needed.
    // The checks come in order: the inspector's address, the confirmation, then the missing
    // documents.
    kvb::FInspection window;
    window.Load();
    kvbtest::DialogScript dialogs;
    // Without an @ the address is refused at once, before the confirmation is asked.
    window.TextInspecteur->setText("inspecteur.chambre.fr");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Veuillez compléter l'adresse e-mail de l'inspecteur !");
    window.Command1_Click(1);

    window.TextInspecteur->setText("inspecteur@chambre.fr");
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Voulez-vous vraiment envoyer");
    window.Command1_Click(1);

    window.OptionEnvoi[1].click();
    // The 1 says that one document is missing, and this is what blocks the sending even after Yes.
    window.ShowGeneration({"MANQUANT : Dernière page du répertoire"}, 1, {});
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment envoyer");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "L'envoi ne peut avoir lieu tant qu'un (des) document(s) demandé(s) est (sont) absent(s) du "
                                             "volet \"Document de l'envoi n°2\" !");
    window.Command1_Click(1);
    EXPECT_EQ(stateKey("ENVOI"), "<none>") << "nothing recorded";
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(410)), "0");
    window.Unload();
}

TEST_F(AuditFileWindow, ChoicesComeBackOnceTheFirstSendingIsMade)
{
    // No window has been opened yet, so the folder of the state file is made here.
    QDir().mkpath(platform::MapPath(kvb::AuditFolder()));
    platform::WritePrivateProfileString("ARRETE", "ENVOI", "1", kvb::AuditStateFile());
    {
        kvb::FInspection window;
        window.Load();
        // Filled before the tick, because a row copies the period's two dates when it is ticked.
        window.TextPeriode[0].setText("01/01/2025");
        window.extractRows[3].tick->setChecked(true);
        EXPECT_EQ(window.extractRows[3].start->text(), "01/01/2025") << "a ticked row takes the period";
        EXPECT_EQ(window.extractRows[3].end->text(), "13/01/2025");
        // Differs from the period's end on purpose: after reopening, the row must show its own
        // date and not the period's.
        window.extractRows[3].end->setText("10/01/2025");
        {
            kvbtest::QuestionScript questions;
            // The scripted answer gives account 4711. Its row goes after the 18 fixed ones, is
            // tagged CPT followed by the number, and is ticked from the start.
            questions.Answer(36, 1, {{"Text1(64)", "4711"}});
            window.Command1_Click(6);
        }
        ASSERT_EQ(window.extractRows.size(), 19u);
        EXPECT_EQ(window.extractRows[18].tag, "CPT4711");
        EXPECT_TRUE(window.extractRows[18].tick->isChecked());
        window.attachmentRows[2].tick->setChecked(true);
        // Closing stores the choices, and the block ends the first window before the second one
        // reads them.
        window.Unload();
    }
    kvb::FInspection window;
    window.Load();
    ASSERT_EQ(window.extractRows.size(), 19u);
    EXPECT_EQ(window.extractRows[18].tick->text(), "Compte(s) 4711");
    EXPECT_TRUE(window.extractRows[3].tick->isChecked());
    EXPECT_EQ(window.extractRows[3].end->text(), "10/01/2025");
    EXPECT_EQ(window.TextPeriode[0].text(), "01/01/2025");
    EXPECT_TRUE(window.attachmentRows[2].tick->isChecked());
    EXPECT_TRUE(window.attachmentRows[2].plus->isEnabled());

    // Changing the period's start replaces it in the ticked rows that still held it.
    window.extractRows[4].tick->setChecked(true);
    // This row no longer holds the period's start, 01/01/2025, so the replacement below passes it
    // by, while rows 3 and 18 change to 15/01/2025.
    window.extractRows[4].start->setText("05/01/2025");
    QFocusEvent focusIn(QEvent::FocusIn);
    // Enters the box as a user would, before its text is overwritten: the question that follows
    // still names the old date, 01/01/2025.
    QCoreApplication::sendEvent(&window.TextPeriode[0], &focusIn);
    window.TextPeriode[0].setText("15/01/2025");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous remplacer la date du 01/01/2025 par le 15/01/2025");
        emit window.TextPeriode[0].editingFinished();
    }
    EXPECT_EQ(window.extractRows[3].start->text(), "15/01/2025");
    EXPECT_EQ(window.extractRows[4].start->text(), "05/01/2025");
    EXPECT_EQ(window.extractRows[18].start->text(), "15/01/2025");

    // A new cycle starts again from sending 1 with nothing chosen.
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment démarrer à l'envoi n°1 des fichiers PDF d'inspection ?");
        // Starting over removes the added account, taking the rows from 19 back to 18, clears the
        // ticks and the period's start, and writes "0" to both the state file and the preference.
        window.Command1_Click(4);
    }
    EXPECT_EQ(stateKey("ENVOI"), "0");
    EXPECT_TRUE(window.OptionEnvoi[0].isChecked());
    EXPECT_TRUE(window.OptionEnvoi[0].isEnabled());
    EXPECT_EQ(window.extractRows.size(), 18u);
    EXPECT_FALSE(window.extractRows[3].tick->isChecked());
    EXPECT_EQ(window.TextPeriode[0].text(), "");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(410)), "0");
    window.Unload();
}

TEST_F(AuditFileWindow, WithoutAClosedDayItOpensEmpty)
{
    // Done before Load, which has to cope with an empty table: it builds no rows and disables the
    // send button.
    db.Execute("DELETE FROM CLOJ");
    kvb::FInspection window;
    window.Load();
    EXPECT_TRUE(window.extractRows.empty());
    EXPECT_FALSE(window.Command1[1].isEnabled());
    window.Unload();
}

} // namespace
