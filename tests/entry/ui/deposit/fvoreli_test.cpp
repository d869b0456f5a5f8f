// The follow-up window from the automatic-entry menu: a dormant client account transferred to the
// new deposit account (item 17), a 4119 account moved from the old deposit account to the new one
// (item 15), and the refusals of the opening.
#include "core/files/progress/progresswindow.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/ui/deposit/fvoreli.h"
#include "entry/ui/deposit/fvorelihisto.h"
#include "platform/os/files/filelock.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/entry/ui/deposit/vorelifixture.h"
#include "tests/print/pdftext.h"
#include "tests/print/printjobfixture.h"
#include "tests/support/whenshownmodal.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// What the progress window was asked to show, caption and texts in order.
class ProgressRecorder : public kvb::ProgressWindow {
public:
    void Show(const QString& caption) override { shown << caption; }
    void SetText(const QString& text) override { shown << text; }
    // Leaves a marker in the list, so that a test can check that the closing came after the texts.
    void Unload() override { shown << QStringLiteral("(unloaded)"); }
    QStringList shown;
};

// Accounting day 15/05/2026; DUPONT has not moved since 15/02/2026 and is paired with his case's
// 4119 account, itself on the old deposit account (800,00 held there too).
class FVoreliTest : public kvbtest::VoreliOffice {
protected:
    void SetUp() override
    {
        VoreliOffice::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        // Stands in for the lookup of the last entry number, so that reports print without it;
        // TearDown removes it again.
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(0); });
    }

    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        VoreliOffice::TearDown();
    }

    // DUPONT's 4119 account still on the old deposit account, the old DO journal holding it.
    void caseOnTheOldDeposit()
    {
        db.Execute("UPDATE CPT SET JFC_PAYS='2000000000001' WHERE NUM=?", {case4119});
        // Equal to the 800,00 that the case holds on the old deposit account. The move is refused
        // when the two differ, even by a cent.
        db.Execute("UPDATE CPT SET DEBIT=800 WHERE NUM=?", {oldDo});
    }

    // Gives the text of the one kept PDF whose name ends with suffix. With no such file, or
    // several, it gives an empty string, so the caller's contains() fails in both cases.
    QString kept(const char* suffix)
    {
        const QStringList files =
            QDir(path(QStringLiteral("data/EDI-LOG/VORELI"))).entryList({QStringLiteral("*") + QLatin1String(suffix)}, QDir::Files);
        return files.size() == 1 ? kvbtest::PdfText(path("data/EDI-LOG/VORELI/" + files.first())) : QString();
    }
};

TEST_F(FVoreliTest, DormantAccountTransferredFromTheDaysFollowUp)
{
    // Tells the follow-up that the move from the old deposit account is finished; while it is not,
    // the dormant accounts are held back.
    kvb::WritePref(kvb::Pref::Tous4119Migres, QStringLiteral("1"));
    bool shown = false;
    kvbtest::WhenShownModal<kvb::FVoreli>([&](kvb::FVoreli& window) {
        shown = true;
        EXPECT_EQ(window.Caption(), "Clients non mouvementés à transférer ce jour vers DO... 1 client(s) à traiter");
        EXPECT_EQ(window.Command1->text(), "Exécuter ces actions...");
        EXPECT_FALSE(window.Command6->isHidden());
        ASSERT_EQ(window.List().itemsCount(), 1);
        EXPECT_EQ(window.List().GetItem(0)->num, client);
        window.PictApp->table->selectRow(0);
        window.PictApp->actionMotif->setText("succession réglée");
        // The action list is left as it stands, and the row is then processed as a transfer; only
        // the reason is typed.
        window.PictApp->apply->click();
        // Switches to a partial list. The actions cannot be run from it, so the first click on
        // Command1 is refused, and a second click here brings the whole list back.
        window.Command2->click();
        EXPECT_EQ(window.Command2->text(), "Afficher tout...");
        dialogs.AnswerMsgBox(platform::ui::vbOK, "La liste doit tout d'abord être affichée en totalité");
        window.Command1->click();
        window.Command2->click();
        dialogs.AnswerMsgBox(platform::ui::vbYes, "- transférer au DO ce jour : 1 client(s)");
        window.Command1->click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 17));
    ASSERT_TRUE(shown);
    // One transfer is written, under the case's 4119 account. The action is kept on the client's
    // own account, while the reason goes to the 4119 account.
    EXPECT_EQ(text("SELECT COUNT(*) FROM VIREMENTS WHERE NUM4119=?", {case4119}), "1");
    EXPECT_EQ(text("SELECT CONSI_ACTION FROM CPT WHERE NUM=?", {client}), "1");
    EXPECT_EQ(text("SELECT MOTIF4119 FROM CPT WHERE NUM=?", {case4119}), "succession réglée");
    EXPECT_EQ(text("SELECT ACTION FROM VORELIHISTO WHERE NUMCPT=?", {client}), "1");
    // The mark of a run in progress must be empty again once the actions are done.
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::TraitementComptesAConsignerEnCours), "");
    EXPECT_TRUE(kept(" - TRANSFERT DO - ACTIONS.PDF").contains("DUPONT"));
    EXPECT_FALSE(kvb::IsLockRecBusy(kvb::lockrec::VoreliWindow));
}

TEST_F(FVoreliTest, PostponedAccountKeepsItsReason)
{
    kvb::WritePref(kvb::Pref::Tous4119Migres, QStringLiteral("1"));
    kvbtest::WhenShownModal<kvb::FVoreli>([&](kvb::FVoreli& window) {
        window.PictApp->table->selectRow(0);
        // The action is looked up by its value, so the test does not depend on the order or
        // wording of the list.
        window.PictApp->action->setCurrentIndex(window.PictApp->action->findData(kvb::voreliaction::Later));
        window.PictApp->actionMotif->setText("héritiers introuvables");
        window.PictApp->apply->click();
        dialogs.AnswerMsgBox(platform::ui::vbYes, "- reporter à plus tard : 1 client(s)");
        window.Command1->click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 16));
    // Postponing moves no money: only the reason is stored, on the account and in the history.
    EXPECT_EQ(text("SELECT COUNT(*) FROM VIREMENTS"), "0");
    EXPECT_EQ(text("SELECT CONSIREPORT_MOTIF FROM CPT WHERE NUM=?", {client}), "héritiers introuvables");
    EXPECT_EQ(text("SELECT ACTION_MOTIF FROM VORELIHISTO WHERE NUMCPT=?", {client}), "héritiers introuvables");
}

TEST_F(FVoreliTest, HistoryOpensFromTheFollowUp)
{
    kvb::WritePref(kvb::Pref::Tous4119Migres, QStringLiteral("1"));
    // The history needs at least one row, as it does not open when empty.
    db.Execute("INSERT INTO VORELIHISTO (DATECLOJ, NOECR, NUMCPT, DEBIT, CREDIT, ACTION, ACTION_MOTIF) "
               "VALUES (#05/14/2026#, 7, ?, 0, 1500, 2, '')",
               {client});
    QString listed;
    kvbtest::WhenShownModal<kvb::FVoreli>([&](kvb::FVoreli& window) {
        EXPECT_FALSE(window.Command5->isHidden());
        // Set up before the click, because the click opens a second modal window over the first
        // and returns only when that one is unloaded.
        kvbtest::WhenShownModal<kvb::FVoreliHisto>([&](kvb::FVoreliHisto& history) {
            listed = history.Caption() + u'|' + history.SSDBGrid1->item(0, 3)->text();
            history.Unload();
        });
        window.Command5->click();
        window.Unload();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 16));
    // Compared after both windows are closed. The string would still be empty if the history had
    // never opened, so no separate flag is needed.
    EXPECT_EQ(listed, "Historique des 'Clients non mouvementés à tranférer vers DO'...|DUPONT");
}

TEST_F(FVoreliTest, DormantAccountsWaitForTheMoveFromTheOldDeposit)
{
    caseOnTheOldDeposit();
    // The expected text stops in mid-sentence: only the beginning of the message is given.
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le module de semi-automatisation des virements au DO (clients non mouvementés à "
                                             "transférer vers DO...) sera activé dès que le transfert");
    ASSERT_TRUE(commands.Run("MenuMakro", 16));
    EXPECT_FALSE(kvb::IsLockRecBusy(kvb::lockrec::VoreliWindow)) << "the lock freed when the window does not open";
    // The refusal must not mark the move as done, or the next opening would get through.
    EXPECT_NE(kvb::ReadPref(kvb::Pref::Tous4119Migres), "1");
}

TEST_F(FVoreliTest, OldToNewMoveFromTheMenu)
{
    caseOnTheOldDeposit();
    bool shown = false;
    ProgressRecorder progress;
    // Kept so that the callback can put it back. The recorder has to be in place before the menu
    // runs, because the search is made before the window is shown.
    kvb::ProgressWindow* installed = kvb::InstalledProgressWindow();
    kvb::InstallProgressWindow(&progress);
    kvbtest::WhenShownModal<kvb::FVoreli>([&](kvb::FVoreli& window) {
        shown = true;
        kvb::InstallProgressWindow(installed);
        // The first text recorded is the caption given to Show, which is skipped here.
        EXPECT_EQ(progress.shown.mid(1), (QStringList{"Recherche des clients à transférer...", "(unloaded)"}))
            << "the search shown under the window's caption";
        EXPECT_EQ(window.Command1->text(), "Transférer les clients sélectionnés...");
        EXPECT_TRUE(window.Command4->isHidden());
        window.Command1->click(); // nothing ticked: nothing asked
        // Ticks the clients of the list; the same Command1 click that did nothing just before now
        // asks for confirmation.
        window.Command3->click();
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment transférer 1 client(s) de l'ancien compte DO vers le nouveau ?");
        window.Command1->click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 15));
    ASSERT_TRUE(shown);
    // Moving a case writes two transfers, where a dormant client gives one, and the history
    // records it as action 101 instead of 1.
    EXPECT_EQ(text("SELECT COUNT(*) FROM VIREMENTS WHERE NUM4119=?", {case4119}), "2");
    EXPECT_EQ(text("SELECT ACTION FROM VORELIHISTO WHERE NUMCPT=?", {case4119}), "101");
    // The only case has been moved, so the preference is set by the run itself, and the dormant
    // accounts may be handled from now on.
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::Tous4119Migres), "1");
    EXPECT_TRUE(kept(" - TRANSFERT ANC. DO - ACTIONS.PDF").contains("A2000000000001"));
    EXPECT_EQ(QDir(path(QStringLiteral("work"))).entryList({QStringLiteral("* - MIGRATION FAITE.TXT")}, QDir::Files).size(), 1)
        << "the migration reported to the maker";
}

TEST_F(FVoreliTest, OldDepositJournalBalanceMustMatch)
{
    caseOnTheOldDeposit();
    // One cent over the 800,00 held by the case: 800.01 against 800 is enough to stop the move
    // before any transfer is written.
    db.Execute("UPDATE CPT SET DEBIT=800.01 WHERE NUM=?", {oldDo});
    dialogs.AnswerMsgBox(platform::ui::vbOK, "ne correspond pas au solde du journal 11 CDC ANCIEN DO");
    ASSERT_TRUE(commands.Run("MenuMakro", 15));
    EXPECT_EQ(text("SELECT COUNT(*) FROM VIREMENTS"), "0");
}

TEST_F(FVoreliTest, DormantAccountsOpenOnOnePostAtATime)
{
    // Both conditions are prepared: the preference lets entry 16 get as far as the lock, and the
    // case on the old account gives entry 15 a client to list.
    kvb::WritePref(kvb::Pref::Tous4119Migres, QStringLiteral("1"));
    caseOnTheOldDeposit();
    platform::SharedFile otherPost(kvb::OccLockFilePath());
    // Plays the other post by locking the very record that entry 16 takes. The lock is held until
    // the end of the test, so entry 15 opens while it is still in place.
    ASSERT_TRUE(otherPost.tryLock(platform::ByteRange::record(kvb::lockrec::VoreliWindow, 1)));
    dialogs.AnswerMsgBox(platform::ui::vbOK, "L'accès à ce module n'est pas autorisé car il est déjà en cours d'utilisation "
                                             "sur un autre poste.");
    ASSERT_TRUE(commands.Run("MenuMakro", 16));
    bool shown = false;
    kvbtest::WhenShownModal<kvb::FVoreli>([&](kvb::FVoreli& window) {
        shown = true;
        window.Unload();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 15));
    EXPECT_TRUE(shown) << "the old-to-new move takes another record";
    otherPost.unlock(platform::ByteRange::record(kvb::lockrec::VoreliWindow, 1));
}

TEST_F(FVoreliTest, UnsetJournalsNameTheLastOne)
{
    // Two journals are left unset, yet a single message is expected, and it names the second.
    kvb::WritePref(kvb::Pref::JlCdcDcn, QString());
    kvb::WritePref(kvb::Pref::JlCdcNouveauDo, QString());
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le journal CDC - NOUVEAU DO n'est pas défini dans 'Paramètres généraux - "
                                             "Saisie/Ecritures automatiques' !");
    ASSERT_TRUE(commands.Run("MenuMakro", 16));
}

TEST_F(FVoreliTest, MissingOldDepositJournalStillOpens)
{
    kvb::WritePref(kvb::Pref::Tous4119Migres, QStringLiteral("1"));
    // With the move marked as done, the old deposit journal is no longer needed, and an unknown
    // number there does not prevent the opening.
    kvb::WritePref(kvb::Pref::JlCdcAncienDo, QStringLiteral("99"));
    bool shown = false;
    kvbtest::WhenShownModal<kvb::FVoreli>([&](kvb::FVoreli& window) {
        shown = true;
        window.Unload();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 16));
    EXPECT_TRUE(shown);
}

} // namespace
