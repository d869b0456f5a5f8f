// "Solde par perte/profit..." of the automatic entries, from its menu over the entry window and
// from the account list: the balance written off lands in the grid, or is posted account by
// account when the list asked for it.
#include "accounts/accountlist/accountlistflags.h"
#include "core/settings/programini.h"
#include "core/settings/uppercaseentry.h"
#include "core/ui/forms/keyboard/undotext.h"
#include "core/users/currentuser.h"
#include "entry/ui/autoentries/dsldpp.h"
#include "tests/entry/autoentries/profitlossoffice.h"
#include "tests/entry/ui/autoentries/autoentryfixture.h"
#include "tests/support/whenshownmodal.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class DSldPPTest : public kvbtest::ProfitLossOffice<kvbtest::AutoEntryTest> {
protected:
    void SetUp() override
    {
        ProfitLossOffice::SetUp();
        kvb::WritePref(kvb::Pref::RacinesCompatiblesJl70, "41/44/67/70/77");
        db.Execute("UPDATE CPT SET CREDIT=1200 WHERE NUM=?", {client});
        db.Execute("UPDATE CPT SET DEBIT=1000 WHERE NUM=?", {client2});
    }
};

TEST_F(DSldPPTest, ACreditBalanceGoesToProfitsWithVatAndContribution)
{
    const qint32 first = window->Model().Grid().typing.noEcr;
    bool shown = false;
    kvbtest::WhenShownModal<kvb::DSldPP>([&](kvb::DSldPP& dialog) {
        shown = true;
        EXPECT_EQ(dialog.Caption(), "Ecriture automatique");
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Veuillez indiquez le compte !");
        dialog.Command1[1].click();
        type(dialog, 0, "4110-000123");
        EXPECT_EQ(dialog.Balance().account.num, client);
        EXPECT_EQ(dialog.Label4[0].text(), "1 200,00");
        EXPECT_EQ(dialog.Text1[1].text(), "VIRE A PROFITS EXCEPTIONNELS");
        EXPECT_TRUE(dialog.Text1[2].isHidden());
        // Typing in the account field drops the account found.
        QTest::keyClick(&dialog.Text1[0], Qt::Key_Backspace);
        EXPECT_EQ(dialog.Balance().account.num, 0);
        EXPECT_EQ(dialog.Text1[1].text(), "");
        type(dialog, 0, "4110-000123");
        // Typed in capitals when the office asks for them.
        kvb::SetUpperCaseEntry(true);
        type(dialog, 1, "vire a profits exceptionnels");
        kvb::SetUpperCaseEntry(false);
        EXPECT_EQ(dialog.Text1[1].text(), "VIRE A PROFITS EXCEPTIONNELS");
        // Entering a field keeps its text for the Edit menu's "Annuler".
        QFocusEvent entered(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&dialog.Text1[1], &entered);
        EXPECT_EQ(kvb::UndoText(), "VIRE A PROFITS EXCEPTIONNELS");
        dialog.Command1[1].click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 10));
    ASSERT_TRUE(shown);
    const QString n = QString::number(first), next = QString::number(first + 1);
    EXPECT_EQ(gridLines(), (QStringList{n + "|70|4110-000123|VIRE A PROFITS EXCEPTIONNELS|-1 200,00",
                                        n + "|70|77100000|DE 4110-000123 DUPONT|1 000,00",
                                        n + "|70|44571201|TVA20,00*1 000,00 / DE 4110-000123 DUPONT|200,00",
                                        next + "|00|64550000|A 43150000 / DUPONT|-40,00",
                                        next + "|00|43150000|DE 64550000 / DUPONT|40,00"}));
}

TEST_F(DSldPPTest, ADebitBalancePartlySubjectToVat)
{
    kvbtest::WhenShownModal<kvb::DSldPP>([&](kvb::DSldPP& dialog) {
        type(dialog, 0, "4110-000124");
        EXPECT_EQ(dialog.Text1[1].text(), "VIRE A PERTES EXCEPTIONNELLES");
        EXPECT_FALSE(dialog.Text1[2].isHidden());
        EXPECT_EQ(dialog.Text1[2].text(), "1 000,00");
        type(dialog, 2, "800");
        EXPECT_EQ(dialog.Text1[2].text(), "800,00");
        EXPECT_EQ(dialog.focusWidget(), &dialog.Command1[0]);
        type(dialog, 2, "*");
        EXPECT_EQ(dialog.Text1[2].text(), "1 000,00");
        type(dialog, 2, "800");
        dialog.Command1[0].click();
        // "Ok et suivant" waits for the next account.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.Text1[0].text(), "");
        dialog.Command1[2].click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 10));
    const QString n = QString::number(window->Model().Grid().lines.front().noEcr);
    EXPECT_EQ(gridLines(), (QStringList{n + "|70|4110-000124|VIRE A PERTES EXCEPTIONNELLES|1 000,00",
                                        n + "|70|67100000|DE 4110-000124 DURAND|-966,67",
                                        n + "|70|44566201|TVA20,00*-166,67 / DE 4110-000124 DURAND|-33,33"}));
}

TEST_F(DSldPPTest, RefusedToProfileFiveAndWithoutItsAccounts)
{
    kvb::CurrentUser().PROFIL = 5;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Vos droits d'accès n'autorisent pas la saisie sur les comptes de classe 6 et 7 !");
    ASSERT_TRUE(commands.Run("MenuMakro", 10));
    kvb::CurrentUser().PROFIL = 1;
    db.Execute("UPDATE CPT SET NCPT='77199999' WHERE NCPT='77100000'");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le compte '77100000 - Profits exceptionnels'  n'existe pas !");
    ASSERT_TRUE(commands.Run("MenuMakro", 10));
    EXPECT_TRUE(window->Model().Grid().lines.empty());
}

TEST_F(DSldPPTest, FromTheAccountListEachTickedAccountIsPosted)
{
    std::vector<qint32> ticked{client, client2};
    kvb::AccountListEntryPoints& list = kvb::AccountListWindow();
    list.GetElem = [&ticked] { return ticked.empty() ? 0 : ticked.front(); };
    list.SupprimeElem = [&ticked] { ticked.erase(ticked.begin()); };
    const auto restore = qScopeGuard([] { kvb::AccountListWindow() = {}; });
    ASSERT_TRUE(kvb::AccountListActions().EntryActionOffered(2));

    kvbtest::WhenShownModal<kvb::DSldPP>([&](kvb::DSldPP& dialog) {
        EXPECT_EQ(dialog.Balance().account.num, client);
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment enregistrer ces écritures ?");
        dialog.Command1[0].click();
        EXPECT_EQ(dialog.Balance().account.num, client2);
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment enregistrer ces écritures ?");
        dialog.Command1[0].click();
    });
    kvb::AccountListActions().EntryAction(2);
    EXPECT_TRUE(ticked.empty());
    for (const qint32 account : {client, client2})
        EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NUMCPT=?", {account}), 1);
    EXPECT_EQ(number("SELECT DEBIT - CREDIT FROM CPT WHERE NUM=?", {client}), 0);
}

// In the ZUQ edition the balance is posted as that edition's operations, the entry grid left as
// it was: the client's balance cleared, its VAT and the contribution on the profit.
TEST_F(DSldPPTest, InTheZuqEditionTheBalanceIsPostedAsOperations)
{
    kvb::WriteProgramParam("EDITION_ZUQ", "1");
    const auto edition = qScopeGuard([] { kvb::WriteProgramParam("EDITION_ZUQ", "0"); });
    const qint32 collectedMarch = addAccount("", "445712", "TVA COLLECTEE MARS");
    const qint32 profits = qint32(number("SELECT NUM FROM CPT WHERE NCPT='77100000'"));
    bool shown = false;
    kvbtest::WhenShownModal<kvb::DSldPP>([&](kvb::DSldPP& dialog) {
        shown = true;
        type(dialog, 0, "4110-000123");
        EXPECT_EQ(dialog.Label4[0].text(), "1 200,00");
        dialog.Command1[1].click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 10));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(gridLines().isEmpty());
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NUMJRL=? AND NUMCPT=? AND MT=1000 AND LIBELLE='VIRE A PROFITS EXCEPTIONNELS'",
                     {client, profits}),
              1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NUMJRL=? AND NUMCPT=? AND MT=200", {client, collectedMarch}), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE MT=40 AND LIBELLE LIKE 'COTISATION CRPCEN*'"), 1);
    EXPECT_EQ(number("SELECT CREDIT - DEBIT FROM CPT WHERE NUM=?", {client}), 0);
}

} // namespace
