#include "accounts/ui/prints/classprints.h"
#include "tests/accounts/ui/account/accountwindowsfixture.h"
#include "tests/core/questionscript.h"

namespace {

class ClassPrint : public kvbtest::AccountWindowsTest {
protected:
    void SetUp() override
    {
        kvb::ClassPrints().PrintBalance = [this](int kind, int classIndex) { calls << QStringLiteral("balance %1 %2").arg(kind).arg(classIndex); };
        kvb::ClassPrints().PrintGrandLivre = [this](int classIndex) { calls << QStringLiteral("ledger %1").arg(classIndex); };
        AccountWindowsTest::SetUp();
    }

    void TearDown() override
    {
        AccountWindowsTest::TearDown();
        kvb::ClassPrints() = {};
    }

    QStringList calls;
};

TEST_F(ClassPrint, TheListViewPrintsTheChosenReportOfItsClass)
{
    kvb::FCpt& owners = window(2);
    ASSERT_EQ(owners.Classe, "4112");
    owners.SetViewCpt("1");
    EXPECT_FALSE(owners.Toolbar[5].isEnabled()) << "the card's prints are not the class print";
    owners.SetViewCpt("2");
    ASSERT_TRUE(owners.Toolbar[5].isEnabled());

    kvbtest::QuestionScript questions;
    questions.Answer(21, 1, {}, {{"Option1(16)", true}});
    owners.Toolbar_Click(5);
    questions.Answer(21, 1, {}, {{"Option1(15)", true}});
    window(0).SetViewCpt("2");
    window(0).Toolbar_Click(5);
    questions.Answer(21, 1, {}, {{"Option1(17)", true}});
    window(1).SetViewCpt("2");
    window(1).Toolbar_Click(5);
    questions.Answer(21, 0, {}, {{"Option1(16)", true}});
    owners.Toolbar_Click(5);
    EXPECT_EQ(calls, (QStringList{"balance 2 3", "balance 1 1", "ledger 2"})) << "the second class is index 3; cancel prints nothing";
}

} // namespace
