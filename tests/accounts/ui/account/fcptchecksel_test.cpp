#include "accounts/accountlist/accountlistflags.h"
#include "accounts/ui/tabs/cptentriestab.h"
#include "accounts/ui/selection/flistecpt.h"
#include "tests/accounts/ui/account/accountwindowsfixture.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The account window opened from the account list: its tick box and the list's tick of the account.
class CheckSelTest : public kvbtest::AccountWindowsTest {
protected:
    void TearDown() override
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* list = qobject_cast<kvb::FListeCPT*>(widget); list != nullptr && list->IsLoaded())
                list->Unload();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AccountWindowsTest::TearDown();
    }

    kvb::FListeCPT& openList()
    {
        EXPECT_TRUE(commands.Run("MenuUtil", 2));
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* list = qobject_cast<kvb::FListeCPT*>(widget); list != nullptr && list->isVisible())
                return *list;
        }
        throw std::runtime_error("FListeCPT not shown");
    }

    static int rowOf(const kvb::FListeCPT& list, qint32 num)
    {
        for (std::size_t r = 0; r < list.List().Rows().size(); ++r) {
            if (list.List().Rows()[r].num == num)
                return int(r);
        }
        return -1;
    }
};

TEST_F(CheckSelTest, TheBoxTicksTheListAndFollowsIt)
{
    grantConfidential();
    kvb::FListeCPT& list = openList();
    list.Command1[0].click();
    const int row = rowOf(list, first);
    ASSERT_GE(row, 0);
    list.SSDBGrid2->setCurrentCell(row, 0);
    list.Command1[7].click();

    kvb::FCpt& card = window(1);
    EXPECT_FALSE(card.CheckSel->isHidden());
    ASSERT_TRUE(card.CheckSel->isEnabled());
    EXPECT_FALSE(card.CheckSel->isChecked());

    // A click on the box ticks the account's row in the list.
    card.CheckSel->click();
    EXPECT_TRUE(list.IsSelected(first));
    EXPECT_EQ(list.SSDBGrid2->item(row, 7)->checkState(), Qt::Checked);

    // Unticked in the list: the box follows when the balances are shown again, without ticking back.
    list.Pointe(false, first);
    EXPECT_FALSE(list.IsSelected(first));
    card.Historique->ShowSoldesFicheCpt();
    EXPECT_FALSE(card.CheckSel->isChecked());
    EXPECT_FALSE(list.IsSelected(first));
    EXPECT_TRUE(card.CheckSel->isEnabled());

    // Closed by the user, the box is disabled and no longer reaches the list.
    QTest::keyClick(&card, Qt::Key_Escape);
    EXPECT_FALSE(card.CheckSel->isEnabled());
    card.CheckSel_Click();
    EXPECT_FALSE(list.IsSelected(first));
}

TEST_F(CheckSelTest, AnOpeningOutsideTheListLeavesTheBoxAlone)
{
    kvb::SetListeOuverte(true);
    int pointed = 0;
    kvb::AccountListWindow().IsSelected = [](qint32) { return true; };
    kvb::AccountListWindow().Pointe = [&pointed](bool, qint32) { ++pointed; };
    ASSERT_EQ(kvb::OpenFicheCpt(first, 0, 2, false, false), 1);
    kvb::FCpt& card = window(1);
    EXPECT_TRUE(card.CheckSel->isHidden());
    EXPECT_FALSE(card.CheckSel->isChecked());
    card.CheckSel_Click();
    EXPECT_EQ(pointed, 0);

    // Enabled by an opening from the list, it takes the list's tick at once.
    kvb::OpenFicheCpt(first, 0, 2, false, true);
    EXPECT_TRUE(card.CheckSel->isChecked());
    kvb::SetListeOuverte(false);
    kvb::AccountListWindow() = {};
}

} // namespace
