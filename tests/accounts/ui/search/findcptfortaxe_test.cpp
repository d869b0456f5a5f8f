// The client account of a fee note: straight to one match, the search dialog for several.
#include "accounts/ui/search/dfindcpt.h"
#include "accounts/ui/search/findcptfortaxe.h"
#include "core/records/prefs/prefs.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/accounts/ui/search/dfindcptshown.h"

#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

class FindCptForTaxeTest : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::WritePref(kvb::Pref::DateComptable, "15/03/2024");
        addAccount("", "41100000", "CLIENTS", 1);
        alpha = addAccount("4110", "001001", "ALPHA");
        addAccount("4110", "001002", "ALPAGA");
        quote = addAccount("4110", "001003", "L'OUEST");
    }

    // Runs act on the search dialog once it is shown modally.
    static void whenShown(std::function<void(kvb::DFindCpt&)> act) { kvbtest::WhenDFindCptShown(std::move(act)); }

    qint32 alpha = 0, quote = 0;
};

TEST_F(FindCptForTaxeTest, OneMatchAnswersWithoutTheDialogNoneAnswersMinusOne)
{
    EXPECT_EQ(kvb::FindCptForTaxe("ALPH", false), alpha);
    EXPECT_EQ(kvb::FindCptForTaxe("L'OUE", false), quote); // the quote is searched as typed
    EXPECT_EQ(kvb::FindCptForTaxe("ZZZ", true), -1);
}

TEST_F(FindCptForTaxeTest, SeveralShowTheDialogWithoutArchives)
{
    for (const bool allowNew : {false, true}) {
        whenShown([allowNew](kvb::DFindCpt& dialog) {
            EXPECT_EQ(dialog.Caption(), "Recherche du compte à taxer");
            EXPECT_FALSE(dialog.Command4->isVisibleTo(&dialog));
            EXPECT_EQ(dialog.Command2->isVisibleTo(&dialog), allowNew);
            EXPECT_EQ(dialog.Data1().rowCount(), 2);
            if (allowNew)
                dialog.Command2->click();
            else
                dialog.Command3->click();
        });
        EXPECT_EQ(kvb::FindCptForTaxe("ALP", allowNew), allowNew ? -2 : 0);
    }
}

} // namespace
