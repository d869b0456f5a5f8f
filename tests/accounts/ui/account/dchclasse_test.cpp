#include "accounts/records/classtable.h"
#include "accounts/ui/account/dchclasse.h"
#include "accounts/ui/account/newaccount.h"

#include "tests/support/whenshownmodal.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class ClassChooser : public testing::Test {
protected:
    void SetUp() override
    {
        kvb::SetClassesAux({{"41100000", "CLIENTS", 1},
                            {"41190000", "TAXES", 2},
                            {"46700000", "DIVERS", 3},
                            {"41110000", "LOYERS", 4}});
    }
    void TearDown() override { kvb::SetClassesAux({}); }

    // Runs act on the chooser once it is shown, and answers what the caller reads.
    static QString choose(const QString& filter, int preselected, std::function<void(kvb::DChClasse&)> act)
    {
        kvbtest::WhenShownModal<kvb::DChClasse>(act);
        return kvb::ChooseAccountClass(filter, preselected);
    }

    static QStringList items(const kvb::DChClasse& dialog)
    {
        QStringList texts;
        for (int i = 0; i < dialog.List1->count(); ++i)
            texts << dialog.List1->item(i)->text();
        return texts;
    }
};

TEST_F(ClassChooser, TheMenuCallerPreselectsTheFirstClassAndNouveauAnswersItsCode)
{
    const QString classe = choose("ALL", 1, [](kvb::DChClasse& dialog) {
        EXPECT_EQ(dialog.Caption(), "Création d'un compte");
        EXPECT_EQ(items(dialog), QStringList({"Compte général...", "4110 - Clients...", "4119 - Taxes...",
                                              "4670 - Divers...", "4111 - Loyers..."}));
        EXPECT_EQ(dialog.List1->currentRow(), 1);
        dialog.command("REFRESH");
        EXPECT_EQ(dialog.List1->count(), 5) << "another command is ignored";
        dialog.command("INIT");
        EXPECT_EQ(dialog.List1->count(), 5) << "a bare INIT is no command";
        dialog.Command1[0]->click();
    });
    EXPECT_EQ(classe, "4110");
}

// The main window's menu of new accounts asks its class on its first auxiliary class.
TEST_F(ClassChooser, TheNewAccountMenuPreselectsTheFirstClass)
{
    int row = -1;
    kvbtest::WhenShownModal<kvb::DChClasse>([&row](kvb::DChClasse& dialog) {
        row = dialog.List1->currentRow();
        dialog.Command1[1]->click();
    });
    kvb::NewCptFromNewAccountMenu(0, false);
    EXPECT_EQ(row, 1);
}

TEST_F(ClassChooser, EachWayOfLeavingAnswers)
{
    EXPECT_EQ(choose("/NO41/", -1,
                     [](kvb::DChClasse& dialog) {
                         EXPECT_EQ(items(dialog), QStringList({"Compte général..."}));
                         EXPECT_EQ(dialog.List1->currentRow(), 0) << "the first item is selected";
                         emit dialog.List1->itemDoubleClicked(dialog.List1->item(0));
                     }),
              "Comp");
    EXPECT_EQ(choose("/CCL41/", -1,
                     [](kvb::DChClasse& dialog) {
                         EXPECT_EQ(items(dialog).size(), 3);
                         dialog.Command1[1]->click();
                     }),
              "");
    EXPECT_EQ(choose("/4119/Comp/", -1,
                     [](kvb::DChClasse& dialog) {
                         EXPECT_EQ(items(dialog),
                                   QStringList({"4110 - Clients...", "4670 - Divers...", "4111 - Loyers..."}));
                         dialog.close();
                     }),
              "")
        << "the close box gives up";
}

TEST_F(ClassChooser, AFilterNamingEveryItemLeavesNothingToChoose)
{
    EXPECT_EQ(choose("/Comp/4110/4119/4670/4111/", -1,
                     [](kvb::DChClasse& dialog) {
                         EXPECT_EQ(dialog.List1->count(), 0);
                         EXPECT_EQ(dialog.List1->currentItem(), nullptr);
                         dialog.Command1[0]->click();
                     }),
              "");
}

} // namespace
