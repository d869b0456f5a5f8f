// The audit-file window generating its first sending itself before mailing it: the four
// documents made from the archived closing edition, the balances and the reconciliation print,
// sent through a loopback SMTP server, and the sending recorded.
#include "accounts/records/classtable.h"
#include "closing/daily/closingrecord.h"
#include "core/records/prefs/prefs.h"
#include "platform/os/ini/inifile.h"
#include "reconciliation/archive/reconciliationarchive.h"
#include "tasks/auditfile/documents/auditreports.h"
#include "tasks/auditfile/pack/auditstate.h"
#include "tasks/ui/auditfile/auditfilewindow.h"
#include "tests/core/loopbackmailfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/loopbackserver.h"
#include "tests/tasks/auditfile/auditfixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Prepares everything the first sending draws on, so that a test can start from an empty pack. The
// closing, its archived edition and the reconciliation are tied together by number 1, and the
// journal and its statement by code 05.
class AuditFileGeneration : public kvbtest::AuditTest {
protected:
    void SetUp() override
    {
        AuditTest::SetUp();
        // The number that opens the mail's subject, as in "7123 - Arrêté de comptabilité - 1er
        // envoi".
        kvb::WritePref(kvb::Pref(16), "7123");
        kvb::SetClassesAux({{"4110", "CLIENTS", 1}});
        kvb::WritePref(kvb::Pref(410), "0");
        // Stands in for the real balance: one page with one line of text, answered as printed. The
        // hook is shared by the whole process, which is why TearDown clears it.
        kvb::AuditReports().printBalance = [](int accountType, const QString&) {
            kvb::NewPrintPage();
            kvb::PrintJobText({10, 10, 400, 24}, QStringLiteral("BALANCE %1").arg(accountType), 0);
            kvb::EndPrintPage();
            return true;
        };
        addJournal(QStringLiteral("05"), QStringLiteral("512000"), QStringLiteral("BANQUE"), 100);
        db.Execute("INSERT INTO CLOJ (NUM, [DATE], NOECR, TYPEJOURNEE) VALUES (1, ?, 10, 0)", {QDate(2026, 3, 31)});
        // The file name is built from the closing's NUM, 1, inserted just above; with another
        // number the archive would not match the row.
        archiveJob(kvb::OfficeFolders().ClosingPrints + kvb::ClojPrintBaseName(1) + QStringLiteral("-COMPLET.IMP"),
                   {textPage(QStringLiteral("JOURNAL")), textPage(QStringLiteral("TABLEAU DE BORD"))});
        addStatement(1, QStringLiteral("05"), QDate(2026, 3, 31), QDate(2026, 3, 31));
        archiveJob(kvb::ArchivedReconciliationPath(1), {textPage(QStringLiteral("RAPPROCHEMENT 1"))});
        kvbtest::WriteMailKey(QStringLiteral("EMAIL"), "SmtpSender", QStringLiteral("etude@dupont.notaires.fr"));
    }

    void TearDown() override
    {
        kvb::AuditReports() = {};
        kvb::SetClassesAux({});
        AuditTest::TearDown();
    }
};

TEST_F(AuditFileGeneration, SendingOneIsGeneratedMailedAndRecorded)
{
    kvbtest::SmtpTestServer server;
    kvbtest::PointMailAt(QStringLiteral("EMAIL"), server.port());
    // Allocated by hand because sending closes the window: the object is still asked for IsLoaded
    // afterwards, then deleted.
    auto* window = new kvb::FInspection;
    window->Load();
    ASSERT_EQ(window->Cycle().closedDay, "31/03/2026");
    window->TextInspecteur->setText("inspecteur@chambre.fr");
    window->TextComptable->setText("compta@cabinet.fr");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment envoyer l'e-mail '7123 - Arrêté de comptabilité - 1er envoi' ?");
        dialogs.AnswerMsgBox(platform::ui::vbOK, "cliquez dans 'Accepter'");
        window->Command1_Click(1);
    }
    const QByteArray& data = server.session().data;
    EXPECT_EQ(server.session().rcptTo, (QStringList{"inspecteur@chambre.fr", "compta@cabinet.fr"}));
    // The test hands over no document itself, so the four attachments can come from nothing but
    // the click.
    EXPECT_EQ(data.count("Content-Disposition: attachment"), 4) << "the four documents, generated before the mail";
    EXPECT_FALSE(window->IsLoaded());
    delete window;
    EXPECT_EQ(platform::GetPrivateProfileString("ARRETE", "ENVOI", "", kvb::AuditStateFile()), "1");
    EXPECT_EQ(platform::GetPrivateProfileString("ARRETE", "DTENVOI1", "", kvb::AuditStateFile()), "15/04/2026");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(410)), "1");
    // Two different dates are recorded: the state file keeps the day of the sending, 15/04/2026,
    // and this preference the closed day that was sent, 31/03/2026.
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(411)), "31/03/2026");
}

TEST_F(AuditFileGeneration, TheSecondSendingListsTheMissingRegisterPage)
{
    // Written before Load, which reads it: with sending 1 recorded, the window opens on sending 2.
    platform::WritePrivateProfileString("ARRETE", "ENVOI", "1", kvb::AuditStateFile());
    kvb::FInspection window;
    window.Load();
    ASSERT_TRUE(window.OptionEnvoi[1].isChecked());
    // The tab at index n holds the choices of sending n, and its button is visible once that tab
    // is the current one. Generating brings the window back to tab 0, where the list of documents
    // is.
    window.SSTab1->setCurrentIndex(2);
    EXPECT_TRUE(window.Command1[5].isVisibleTo(&window));
    window.Command1_Click(5);
    EXPECT_EQ(window.SSTab1->currentIndex(), 0);
    ASSERT_EQ(window.ListPJ->count(), 1);
    // No register page was chosen, so a line starting with MANQUANT takes its place in the list.
    EXPECT_EQ(window.ListPJ->item(0)->text(), "MANQUANT : Dernière page du répertoire");
    window.Unload();
}

} // namespace
