#include "accounts/ui/lookup/dpcn.h"
#include "accounts/ui/lookup/lookupmenucommands.h"
#include "core/commands/menucommands.h"
#include "tests/accounts/pcnfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <gtest/gtest.h>

namespace {

class ChartWindow : public kvbtest::PcnTest {
protected:
    void SetUp() override
    {
        PcnTest::SetUp();
        kvb::accounts::RegisterLookupMenuCommands(commands);
    }

    static QStringList column(const kvb::DPcn& window, int col)
    {
        QStringList texts;
        for (int r = 0; r < window.SSDBGrid1->rowCount(); ++r)
            texts << window.SSDBGrid1->item(r, col)->text();
        return texts;
    }

    kvb::MenuCommands commands;
};

TEST_F(ChartWindow, TheMenuEntryShowsTheChartAndTheClassButtonsFilterIt)
{
    createChart({{"41", "CLIENTS"}, {"411", "CLIENTS ORDINAIRES"}, {"51", "BANQUES"}});
    bool shown = false;
    kvbtest::WhenShownModal<kvb::DPcn>([&shown](kvb::DPcn& window) {
        shown = true;
        EXPECT_EQ(window.Caption(), "Plan comptable A.D.S.N.");
        EXPECT_EQ(window.Command1[0]->text(), "Tous");
        EXPECT_EQ(window.Command1[7]->text(), "Classe 7");
        EXPECT_EQ(column(window, 0), QStringList({"41", "    411", "51"}));
        EXPECT_TRUE(window.SSDBGrid1->isColumnHidden(2));
        EXPECT_TRUE(window.SSDBGrid1->item(0, 1)->font().bold());
        EXPECT_FALSE(window.SSDBGrid1->item(1, 1)->font().bold());

        window.Command1[4]->click();
        EXPECT_EQ(column(window, 1), QStringList({"CLIENTS", "    - CLIENTS ORDINAIRES"}));
        window.Command1[5]->click();
        EXPECT_EQ(column(window, 3), QStringList({"BANQUES"}));
        window.Command1[0]->click();
        EXPECT_EQ(window.SSDBGrid1->rowCount(), 3);
        window.close();
    });
    ASSERT_TRUE(commands.Run("MenuConsulte", 21));
    EXPECT_TRUE(shown);
}

TEST_F(ChartWindow, AReferenceDatabaseWithoutTheChartGetsAMessage)
{
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "introuvable");
    ASSERT_TRUE(commands.Run("MenuConsulte", 21));
    kvb::SetReferenceDb({});
    dialogs.AnswerMsgBox(platform::ui::vbOK, "introuvable");
    ASSERT_TRUE(commands.Run("MenuConsulte", 21));
}

} // namespace
