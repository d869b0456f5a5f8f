// "Virement client..." of the automatic entries, from its menu over the entry window: its lines
// land in the grid as entries waiting to be posted.
#include "core/settings/globalsettings.h"
#include "entry/reversal/accounttransferchecks.h"
#include "entry/ui/autoentries/dvrtcli.h"
#include "entry/ui/grid/entrypopupmenus.h"
#include "tests/entry/ui/autoentries/autoentryfixture.h"
#include "tests/support/whenshownmodal.h"

#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the DVrtCli dialog through its own fields and buttons, then reads what the entry grid
// holds. The dialog is modal, so each test that expects it hands its steps to WhenShownModal
// before running "MenuMakro" entry 3, and Run returns only once the dialog is gone. Message boxes
// are announced the same way, before the action that raises them. SetUp adds the tax account, its
// preference and a credited client to what the base fixture provides.
class DVrtCliTest : public kvbtest::AutoEntryTest {
protected:
    void SetUp() override
    {
        AutoEntryTest::SetUp();
        // The preference below names this account, and the tax line of the first test is posted to
        // it. The grid label expected there is worded in the singular, so it is not this title.
        addAccount("", "44220000", "IMPOTS SUR PLUS-VALUES");
        kvb::WritePref(kvb::PrefCompteImpotPlusValue, "44220000");
        // This credit is the balance the first test counts down from: 500 less a transfer of 150
        // gives the 350,00 shown for the paying account.
        db.Execute("UPDATE CPT SET CREDIT=500 WHERE NUM=?", {client});
        // Journal 70 takes the clients and the tax account, as in the offices.
        kvb::WritePref(kvb::Pref::RacinesCompatiblesJl70, "41/44/70");
    }
};

TEST_F(DVrtCliTest, AClientTransferWithATaxLeavesTwoEntriesInTheGrid)
{
    // Read before the menu runs, since the transfer takes this number and the tax entry the next
    // one.
    const qint32 first = window->Model().Grid().typing.noEcr;
    bool shown = false;
    kvbtest::WhenShownModal<kvb::DVrtCli>([&](kvb::DVrtCli& dialog) {
        shown = true;
        EXPECT_EQ(dialog.Caption(), "Ecriture automatique");
        // A bare prefix is only completed with its dash; no account is chosen yet, so the transfer
        // keeps 0 as its source.
        type(dialog, 0, "4110");
        EXPECT_EQ(dialog.Text1[0].text(), "4110-");
        EXPECT_EQ(dialog.Transfer().from.num, 0);
        type(dialog, 0, "4110-000123");
        EXPECT_EQ(dialog.Transfer().from.num, client);
        EXPECT_EQ(dialog.Label2[0].text(), "DUPONT");
        type(dialog, 1, "4110-000124");
        EXPECT_EQ(dialog.Transfer().to.num, client2);
        type(dialog, 2, "150");
        EXPECT_EQ(dialog.Text1[2].text(), "150,00");
        EXPECT_EQ(dialog.Label4[0].text(), "350,00");
        EXPECT_EQ(dialog.Label4[1].text(), "150,00");
        // "Ok" says what is missing and keeps the dialog.
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Veuillez compléter l'objet de l'écriture !");
        dialog.Command1[1].click();
        EXPECT_TRUE(dialog.isVisible());
        type(dialog, 3, "VENTE");
        // The tax is typed with a decimal comma and brings the second entry, of 12,50. Left empty,
        // as in the later tests, it adds no lines.
        type(dialog, 4, "12,5");
        dialog.Command1[1].click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 3));
    // Without this check a dialog that never opened would skip all the expectations of the
    // callback unnoticed.
    ASSERT_TRUE(shown);
    const QString n = QString::number(first), next = QString::number(first + 1);
    // Each entry balances to zero: -150,00 and 150,00 on journal 41, then -12,50 and 12,50 on
    // journal 70. The tax is taken from the receiving account, 4110-000124, not from the paying
    // one.
    EXPECT_EQ(gridLines(), (QStringList{n + "|41|4110-000123|A DURAND VENTE|-150,00", n + "|41|4110-000124|DE DUPONT VENTE|150,00",
                                        next + "|70|4110-000124|A 44220000 - IMPOT SUR PLUS-VALUE - VENTE|-12,50",
                                        next + "|70|44220000|DE DURAND - IMPOT SUR PLUS-VALUE - VENTE|12,50"}));
}

TEST_F(DVrtCliTest, TheCdcAccountIsRefusedAndCancelWritesNothing)
{
    // The account exists, so the refusal comes from the account itself and not from a failed
    // lookup.
    addAccount("", "41430000", "VIREMENTS CDC");
    kvbtest::WhenShownModal<kvb::DVrtCli>([&](kvb::DVrtCli& dialog) {
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce compte ne doit pas ête mouvementé manuellement.");
        type(dialog, 0, "41430000");
        EXPECT_EQ(dialog.Transfer().from.num, 0);
        type(dialog, 0, "4110-000123");
        type(dialog, 1, "4110-000124");
        type(dialog, 2, "20");
        type(dialog, 3, "VENTE");
        // The fields are filled as for a valid transfer, so an empty grid can only come from this
        // button.
        dialog.Command1[2].click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 3));
    EXPECT_TRUE(window->Model().Grid().lines.empty());
}

TEST_F(DVrtCliTest, TheRentEditionHasNoTaxField)
{
    kvb::Settings().RentEdition = true;
    // The setting is global: the guard puts it back even when an ASSERT leaves the test early, so
    // that later tests do not run in the rent edition.
    const auto restore = qScopeGuard([] { kvb::Settings().RentEdition = false; });
    kvb::WritePref(kvb::PrefCompteImpotPlusValue, "");
    kvbtest::WhenShownModal<kvb::DVrtCli>([&](kvb::DVrtCli& dialog) {
        EXPECT_TRUE(dialog.Text1[4].isHidden());
        EXPECT_TRUE(dialog.Label1[4].isHidden());
        type(dialog, 0, "4110-000123");
        type(dialog, 1, "4110-000124");
        type(dialog, 2, "20");
        type(dialog, 3, "LOYER");
        dialog.Command1[1].click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 3));
    // Two lines are the transfer alone; a tax would have made four.
    EXPECT_EQ(window->Model().Grid().lines.size(), 2u);
}

TEST_F(DVrtCliTest, AMissingJournalKeepsTheDialogClosed)
{
    // No account is left on journal 41 after this, which is enough for the journal to count as
    // missing.
    db.Execute("UPDATE CPT SET JL='42' WHERE JL='41'");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le journal 41 n'existe pas !");
    // Run still answers true: the command was handled even though it opened nothing.
    ASSERT_TRUE(commands.Run("MenuMakro", 3));
    EXPECT_TRUE(window->Model().Grid().lines.empty());
}

TEST_F(DVrtCliTest, AnAccountCreatedFromNewGoesIntoItsFieldWithItsTasks)
{
    // One task for client and two for client2, to see both the singular "Tâche (1)" and the plural
    // "Tâches (2)".
    for (qint32 num : {client, client2, client2})
        db.Execute("INSERT INTO TACHES (NUMLIEN, LIB, CLO) VALUES (?, 'RAPPELER', 0)", {num});
    kvbtest::WhenShownModal<kvb::DVrtCli>([&](kvb::DVrtCli& dialog) {
        EXPECT_EQ(dialog.Command2[3].text(), "Nouveau...");
        type(dialog, 0, "4110-000123");
        EXPECT_EQ(dialog.lTaches[0].text(), "Tâche (1)");
        // A double-click on the alert consults the tasks of that account.
        kvb::entry::MenuTarget().numCpt = 0;
        QTest::mouseDClick(&dialog.lTaches[0], Qt::LeftButton);
        EXPECT_EQ(kvb::entry::MenuTarget().numCpt, client);
        // What the account window answers once the account asked for field 1 is saved.
        EXPECT_FALSE(kvb::DVrtCliTakesNewAccount("DCONTRECLI0", client2));
        // The name says who asked for the account: the final digit picks field 1, and a name
        // belonging to another window is turned down with false.
        EXPECT_TRUE(kvb::DVrtCliTakesNewAccount("DVRTCLI1", client2));
        EXPECT_EQ(dialog.Text1[1].text(), "4110-000124");
        EXPECT_EQ(dialog.Label2[1].text(), "DURAND");
        EXPECT_EQ(dialog.Transfer().to.num, client2);
        EXPECT_EQ(dialog.lTaches[1].text(), "Tâches (2)");
        EXPECT_EQ(dialog.focusWidget(), &dialog.Text1[2]);
        type(dialog, 2, "20");
        type(dialog, 3, "VENTE");
        dialog.Command1[1].click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 3));
    EXPECT_EQ(window->Model().Grid().lines.size(), 2u);
}

} // namespace
