#include "accounts/records/classtable.h"
#include "accounts/ui/account/accountmenucommands.h"
#include "accounts/ui/account/accountwindows.h"
#include "accounts/ui/search/dfindcpt.h"
#include "accounts/ui/account/fcpt.h"
#include "accounts/ui/search/findcpt.h"
#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/accounts/ui/search/dfindcptshown.h"
#include "tests/support/dialogscript.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

class AccountSearch : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "15/03/2024");
        addAccount("", "41100000", "CLIENTS", 1);
        bank = addAccount("", "51200000", "BANQUE");
        alpha = addAccount("4110", "001001", "ALPHA");
        addAccount("4110", "001002", "ALPAGA");
        addAccount("4110", "001003", "GAMMA");
        kvb::CurrentUser().PROFIL = 1;
        kvb::RememberedFindCpt() = {};
        area.show();
        kvb::AllFCptLoad(&area);
        kvb::accounts::RegisterMenuCommands(commands);
    }

    void TearDown() override
    {
        kvb::UnloadAllFCpt();
        kvb::CurrentUser() = {};
        kvb::RememberedFindCpt() = {};
        AccountsDbTest::TearDown();
    }

    // Runs act on the search dialog once it is shown modally.
    static void whenShown(std::function<void(kvb::DFindCpt&)> act) { kvbtest::WhenDFindCptShown(std::move(act)); }

    static void press(QWidget* target, int key)
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &down);
    }

    QMdiArea area;
    kvb::MenuCommands commands;
    qint32 bank = 0, alpha = 0;
};

TEST_F(AccountSearch, F2FindsOneAccountAndOpensItsWindow)
{
    whenShown([](kvb::DFindCpt& dialog) {
        EXPECT_EQ(dialog.Caption(), "Recherche d'un compte dans l'exercice en  cours");
        EXPECT_TRUE(dialog.Command2->isVisibleTo(&dialog)) << "\"Nouveau...\" creates an account";
        EXPECT_FALSE(dialog.Command4->isVisibleTo(&dialog));
        dialog.Text1->setText("4110-1001");
        press(dialog.Text1, Qt::Key_Return);
        EXPECT_EQ(dialog.GridCaption->text(), "Compte(s) commençant par \"4110-1001\"");
        ASSERT_EQ(dialog.Data1().rowCount(), 1);
        EXPECT_EQ(dialog.Data1().index(0, kvb::FindCptModel::Numero).data().toString(), "4110-001001");
        press(dialog.SSDBGrid1, Qt::Key_Return);
    });
    ASSERT_TRUE(commands.Run("MenuConsulte", 0));
    kvb::FCpt& clients = *kvb::aFCpt().at(1);
    EXPECT_TRUE(clients.isVisible());
    EXPECT_EQ(clients.Text1[1].text(), "ALPHA");
    EXPECT_EQ(kvb::RememberedFindCpt().text, "") << "a chosen account forgets the search";
}

TEST_F(AccountSearch, ACancelledSearchComesBackAtTheNextF2)
{
    whenShown([](kvb::DFindCpt& dialog) {
        dialog.Text1->setText("alp");
        dialog.command("FIND");
        EXPECT_EQ(dialog.Data1().rowCount(), 2);
        EXPECT_EQ(dialog.Data1().index(0, kvb::FindCptModel::Intitule).data().toString(), "ALPAGA");
        dialog.Command3->click();
    });
    ASSERT_TRUE(commands.Run("MenuConsulte", 0));
    EXPECT_FALSE(kvb::aFCpt().at(1)->isVisible());

    whenShown([](kvb::DFindCpt& dialog) {
        EXPECT_EQ(dialog.Text1->text(), "alp");
        EXPECT_EQ(dialog.Data1().rowCount(), 2) << "the search runs again";
        dialog.SortByColumn(0);
        EXPECT_EQ(dialog.Data1().index(0, kvb::FindCptModel::Intitule).data().toString(), "ALPHA");
        press(&dialog, Qt::Key_Escape);
        EXPECT_EQ(dialog.res, "0");
    });
    EXPECT_EQ(kvb::FindCpt(QString(), false, false), 0);
}

TEST_F(AccountSearch, ADirectSearchAnswersWithoutShowingWhenOneMatches)
{
    EXPECT_EQ(kvb::FindCpt("4110-1001", false, false), alpha);
    EXPECT_EQ(kvb::FindCpt("ZZZ", false, false), -1);
    EXPECT_EQ(kvb::FindCpt("512", false, false), bank);
    whenShown([](kvb::DFindCpt& dialog) {
        EXPECT_EQ(dialog.res, "0") << "two matches leave res alone";
        dialog.ChooseRow(1);
    });
    EXPECT_EQ(kvb::FindCpt("ALP", true, false), alpha);
    whenShown([](kvb::DFindCpt& dialog) { dialog.Command2->click(); });
    EXPECT_EQ(kvb::FindCpt(QString(), true, false), -2);
}

TEST_F(AccountSearch, TheFeeAndNotaryModesRetitleTheDialog)
{
    const struct {
        const char* command;
        const char* caption;
    } cases[] = {
        {"INIT", "Recherche d'un compte dans l'exercice en  cours"},
        {"INIT_TAXE", "Recherche du compte à taxer"},
        {"INIT_NOT", "Recherche du notaire participant"},
    };
    for (const auto& c : cases) {
        kvb::DFindCpt dialog;
        dialog.Load();
        dialog.command(c.command);
        EXPECT_EQ(dialog.Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(dialog.Data1().columnCount(), 18);
        dialog.Unload();
    }
}

TEST_F(AccountSearch, TheDisplayChoiceSwapsOppositionAndMovement)
{
    kvb::DFindCpt dialog;
    dialog.Load();
    dialog.command("INIT");
    EXPECT_FALSE(dialog.SSDBGrid1->isColumnHidden(kvb::FindCptModel::Opposition));
    EXPECT_TRUE(dialog.SSDBGrid1->isColumnHidden(kvb::FindCptModel::Mouvement));
    dialog.Affichage(1);
    EXPECT_TRUE(dialog.SSDBGrid1->isColumnHidden(kvb::FindCptModel::Opposition));
    EXPECT_FALSE(dialog.SSDBGrid1->isColumnHidden(kvb::FindCptModel::Mouvement));
    dialog.Affichage(-1);
    EXPECT_EQ(dialog.DisplayChoice(), 1);
    dialog.Unload();

    kvb::DFindCpt again;
    again.Load();
    EXPECT_EQ(again.DisplayChoice(), 1) << "kept in the program ini";
    again.Affichage(0);
    again.Unload();
}

} // namespace
