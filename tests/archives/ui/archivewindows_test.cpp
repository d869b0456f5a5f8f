/*
 * Drives the archive windows as a user would, from the search to an account's history and on to
 * the current year, then the history window alone, the password question and the archive check.
 * Modal windows block their caller, so the action for each one is registered with WhenShownModal
 * before the step that shows it. The archive is held in one place for the whole program, and the
 * menu commands must leave it closed. HistoryWindowTest opens it itself, because it loads the
 * window without going through a command.
 */
#include "archives/ui/arch_fhisto.h"
#include "archives/ui/archdfindcpt.h"
#include "archives/ui/archivemenucommands.h"
#include "archives/ui/findarchcpt.h"
#include "archives/ui/showcptarchivehistory.h"
#include "accounts/ui/search/dfindcpt.h"
#include "accounts/ui/search/findcpt.h"
#include "accounts/ui/lookup/lookupmenucommands.h"
#include "core/settings/consultcolumns.h"
#include "core/users/currentuser.h"
#include "tests/archives/archivefixture.h"
#include "tests/core/usersfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QApplication>
#include <QClipboard>

namespace {

// The archive of 2020 holds the client DUPONT (NUM 10, still in the open year with an
// opposition) and the client MARTIN (NUM 11, gone); the open year holds DUPONT's 2021 lines.
class ArchiveWindowsTest : public kvbtest::ArchiveTest {
protected:
    // The archive is generated first, then the open year is filled. Entry 1 of 2021 repeats
    // DUPONT's archived balance, 100 - 30 = 70, so the windows must leave it out or count it
    // twice. The opposition makes his history show a message box; MARTIN has none.
    void SetUp() override
    {
        ArchiveTest::SetUp();
        platform::db::Database y2020 = AddYear(2020);
        AddYearAccount(y2020, 10, "000457", "4110", "DUPONT");
        AddYearAccount(y2020, 11, "000458", "4110", "MARTIN");
        AddYearLine(y2020, 5, QDate(2020, 3, 1), 10, 100.0, "VERSEMENT");
        AddYearLine(y2020, 6, QDate(2020, 4, 1), 10, -30.0, "PAIEMENT");
        AddYearLine(y2020, 5, QDate(2020, 3, 1), 11, 40.0, "VERSEMENT");
        GenerateArchive();
        db.Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, TYPE, LIB, DEBIT, CREDIT) VALUES (10, '000457', '4110', 0, "
                   "'DUPONT', 0, 0)");
        AddLine(1, QDate(2021, 1, 1), 1, 10, 70.0, "R*31/12/2020 REPORT");
        AddLine(3, QDate(2021, 2, 1), 1, 10, -20.0, "FRAIS");
        db.Execute("INSERT INTO OPPO (NUMCPT, [DATE], MOTIF, MT) VALUES (10, ?, 'SAISIE', 50)", {QDate(2021, 2, 2)});
        kvb::CurrentUser().PROFIL = 1;
        // The last search is remembered for the whole program and would otherwise pass from one
        // test to the next.
        kvb::RememberedFindCpt() = {};
        kvb::InstallUserWindows(&users);
        kvb::accounts::InstallConsultArchives(kvb::archives::ConsulterArchives);
    }

    // The callback and the user windows are taken out before the objects they lead to disappear;
    // users belongs to this fixture.
    void TearDown() override
    {
        kvb::accounts::InstallConsultArchives({});
        kvb::InstallUserWindows(nullptr);
        kvb::RememberedFindCpt() = {};
        kvb::CurrentUser() = {};
        ArchiveTest::TearDown();
    }

    kvbtest::FakeUserWindows users;
};

TEST_F(ArchiveWindowsTest, ConsultingTheArchivesSearchesShowsAndClosesTheArchive)
{
    kvb::WritePref(kvb::Pref::ExerciceClotureSousWindows, "1");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce compte présente les oppositions ci-dessous :");
    bool currentYearShown = false;
    kvbtest::WhenShownModal<kvb::Arch_DFindCpt>([&](kvb::Arch_DFindCpt& dialog) {
        EXPECT_EQ(dialog.Caption(), "Recherche d'un compte dans les archives");
        // The stored class is 4110: a search typed with 4111 finds it too, and 457 stands for
        // 000457.
        dialog.Text1->setText("4111-457");
        dialog.command("FIND");
        ASSERT_EQ(dialog.ResultCount(), 1);
        // Still in the open year: its last movement would show in parentheses, its 2021 line counts.
        EXPECT_EQ(dialog.SSDBGrid1->item(0, kvb::Arch_DFindCpt::Solde)->text(), "50,00");
        kvbtest::WhenShownModal<kvb::Arch_FHisto>([&](kvb::Arch_FHisto& history) {
            EXPECT_EQ(history.Text1[0]->text(), "4110-000457");
            // 2020's lines, then 2021's without its carry-forward.
            EXPECT_EQ(history.MSFlexGrid1->rowCount(), 3);
            // Registered while the history is still open, because the search comes back as soon as
            // the history closes.
            kvbtest::WhenShownModal<kvb::Arch_DFindCpt>([&](kvb::Arch_DFindCpt& again) {
                EXPECT_EQ(again.Text1->text(), "4111-457") << "the search is remembered";
                kvbtest::WhenShownModal<kvb::DFindCpt>([&](kvb::DFindCpt& current) {
                    currentYearShown = true;
                    EXPECT_TRUE(current.Command4->isVisibleTo(&current));
                    EXPECT_TRUE(kvb::ArchDb().isNothing()) << "the archive is closed before the current year";
                    current.Command3->click();
                });
                // Leads from the archive search to the current year's search, handled by the
                // action registered just above.
                again.Command4->click();
            });
            // Closing is put off so that the history's modal loop is running when it happens.
            QTimer::singleShot(20, &history, [&history] { history.close(); });
        });
        // Opens the history, so the rest of the chain takes place inside this call.
        dialog.ChooseRow(0);
    });
    kvb::archives::ConsulterArchives();
    EXPECT_TRUE(currentYearShown);
    EXPECT_TRUE(kvb::ArchDb().isNothing());
}

TEST_F(ArchiveWindowsTest, TheExercisePopupsArchivesShowsTheAccountsArchivedLinesOrSaysThereAreNone)
{
    bool shown = false;
    kvbtest::WhenShownModal<kvb::Arch_FHisto>([&](kvb::Arch_FHisto& history) {
        shown = true;
        EXPECT_EQ(history.Text1[0]->text(), "4110-000457");
        QTimer::singleShot(20, &history, [&history] { history.close(); });
    });
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce compte présente les oppositions ci-dessous :");
    kvb::archives::ShowCptArchiveLines(10, "Gestion locative");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(kvb::ArchDb().isNothing());

    dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce compte n'a pas d'écriture dans l'archive !");
    // Account 99 exists nowhere: a message replaces the window, and the archive is closed on this
    // path as well.
    kvb::archives::ShowCptArchiveLines(99, "Gestion locative");
    EXPECT_TRUE(kvb::ArchDb().isNothing());
}

class HistoryWindowTest : public ArchiveWindowsTest {
protected:
    // The display starts with a single amount column, both in the stored preference and in the
    // running program, so that the switch tested below has a known starting point. The archive
    // must be set before the window loads an account.
    void SetUp() override
    {
        ArchiveWindowsTest::SetUp();
        kvb::WritePref(kvb::Pref::ConsultationDebitCredit, "0");
        kvb::SetConsultDebitCredit(false);
        kvb::SetArchDb(platform::db::Database::Open(kvb::ArchDbPath()));
        window.Load();
    }
    void TearDown() override
    {
        // The window is unloaded while the user and the databases are still there; the base class
        // takes them away next.
        window.Unload();
        ArchiveWindowsTest::TearDown();
    }
    kvb::Arch_FHisto window;
};

TEST_F(HistoryWindowTest, AGoneAccountIsReadInTheArchive)
{
    window.command("11");
    // MARTIN is gone from the open year, so his account details have to come from the archive.
    EXPECT_TRUE(window.Account().inArchive);
    EXPECT_EQ(window.lSolde->text(), " 40,00");
    EXPECT_FALSE(window.Command1[2]->isVisibleTo(&window)) << "no oppositions";
    EXPECT_TRUE(window.ComboGroup->isVisibleTo(&window));
    // No answer is scripted: without oppositions the first activation shows no box.
    window.FirstActivation();
}

TEST_F(HistoryWindowTest, DebitCreditSwitchCopyAndOppositionsOnce)
{
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "SAISIE");
    window.command("10");
    // A window can be activated many times, but the oppositions are announced once per account
    // shown. The second call must stay silent.
    window.FirstActivation();
    window.FirstActivation();
    EXPECT_EQ(dialogs.Asked().size(), 1);

    EXPECT_FALSE(window.MSFlexGrid1->isColumnHidden(kvb::Arch_FHisto::Montant));
    window.SSCommand2->click();
    // For every window of this run, not for the other workstations.
    EXPECT_TRUE(kvb::ConsultDebitCredit());
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::ConsultationDebitCredit), "0");
    EXPECT_TRUE(window.MSFlexGrid1->isColumnHidden(kvb::Arch_FHisto::Montant));
    EXPECT_FALSE(window.MSFlexGrid1->isColumnHidden(kvb::Arch_FHisto::Debit));

    window.Command1[1]->click();
    // The copy follows the debit and credit columns now displayed. The balance runs 100, 70, 50,
    // and the 2021 carry-forward is absent.
    EXPECT_EQ(QApplication::clipboard()->text(), "000005\t01/03/2020\t\tVERSEMENT\t\t100\t100\r\n"
                                                 "000006\t01/04/2020\t\tPAIEMENT\t30\t\t70\r\n"
                                                 "000003\t01/02/2021\t\tFRAIS\t20\t\t50\r\n");
}

TEST_F(ArchiveWindowsTest, AGeneralAccountAsksTheOfficePassword)
{
    // The empty class makes this a general account, for which the password window is shown first.
    db.Execute("INSERT INTO CPT (NUM, NCPT, CLASSE, TYPE, LIB, DEBIT, CREDIT) VALUES (20, '51200000', '', 0, 'BANQUE', 0, 0)");
    kvb::SetArchDb(platform::db::Database::Open(kvb::ArchDbPath()));
    // The password window answers -1, then 2. Neither answer opens the history, and it is asked
    // again on the second call.
    users.dpass.logins = {-1, 2};
    EXPECT_EQ(kvb::ShowCptArchiveHistory(20), 0);
    EXPECT_EQ(kvb::ShowCptArchiveHistory(20), 0);
    EXPECT_EQ(users.dpass.shows, 2);
    EXPECT_EQ(platform::ui::FindForm<kvb::Arch_FHisto>(), nullptr);
}

TEST_F(ArchiveWindowsTest, TheArchiveCheckAsksThenTells)
{
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbNo, "peut durer assez longtemps");
    // After a No the command stops; no other box is scripted for this call.
    kvb::archives::VerifierArchive(false);
    dialogs.AnswerMsgBox(platform::ui::vbYes, "peut durer assez longtemps");
    // The check finds nothing wrong because DUPONT's 2021 opening of 70 equals his archived lines,
    // 100 - 30.
    dialogs.AnswerMsgBox(platform::ui::vbOK, "n'a détecté aucune anomalie");
    kvb::archives::VerifierArchive(false);
    EXPECT_TRUE(kvb::ArchDb().isNothing());
    EXPECT_EQ(kvb::ReadPref(kvb::Pref::ArchiveVerifiee), "1");
}

} // namespace
