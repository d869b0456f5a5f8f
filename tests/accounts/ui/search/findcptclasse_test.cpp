// The account search of one class, as the rent and farm-lease windows call it: one match answers
// at once, none answers -1 without a dialog, an empty text opens the dialog on the class, which
// answers 0 when left with Annuler.
#include "accounts/ui/search/dfindcpt.h"
#include "accounts/ui/search/findtiers.h"
#include "core/records/prefs/prefs.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/accounts/ui/search/dfindcptshown.h"

#include <gtest/gtest.h>

namespace {

class FindCptClasseTest : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "15/03/2024");
        martin = addAccount("4111", "000001", "MARTIN");
        martinez = addAccount("4111", "000002", "MARTINEZ");
        addAccount("4110", "001001", "MARTINEAU");
    }

    qint32 martin = 0, martinez = 0;
};

TEST_F(FindCptClasseTest, OneMatchAtOnceNoneMinusOne)
{
    EXPECT_EQ(kvb::FindCptClasseDlg("MARTINEZ", "4111", false), martinez);
    EXPECT_EQ(kvb::FindCptClasseDlg("MARTINEAU", "4111", false), -1) << "an account of another class matches nothing";
}

TEST_F(FindCptClasseTest, AnEmptyTextOpensTheSearchOnTheClass)
{
    bool shown = false;
    kvbtest::WhenDFindCptShown([&](kvb::DFindCpt& dialog) {
        shown = true;
        EXPECT_EQ(dialog.lClasse, "4111");
        EXPECT_FALSE(dialog.Command2->isVisibleTo(&dialog));
        dialog.Text1->setText("MARTIN");
        dialog.Command1->click();
        EXPECT_EQ(dialog.Data1().rowCount(), 2) << "the tenants only";
        dialog.ChooseRow(0);
    });
    EXPECT_EQ(kvb::FindCptClasseDlg("", "4111", false), martin);
    EXPECT_TRUE(shown);
}

TEST_F(FindCptClasseTest, SeveralMatchesLeftWithAnnulerAnswerZero)
{
    bool shown = false;
    kvbtest::WhenDFindCptShown([&](kvb::DFindCpt& dialog) {
        shown = true;
        EXPECT_EQ(dialog.Data1().rowCount(), 2);
        dialog.Command3->click();
    });
    EXPECT_EQ(kvb::FindCptClasseDlg("MART", "4111", false), 0);
    EXPECT_TRUE(shown);
}

} // namespace
