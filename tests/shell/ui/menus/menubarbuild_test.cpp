#include "core/settings/programini.h"
#include "platform/ui/controls/menuarray.h"
#include "shell/ui/mdimain.h"
#include "tests/core/menubarrecorder.h"
#include "tests/core/programtreefixture.h"

#include <QMenu>
#include <gtest/gtest.h>

namespace {

class MenuBarBuildTest : public kvbtest::ProgramTreeTest {
protected:
    void TearDown() override
    {
        kvb::SetMenuBarComponentMaker({});
        kvbtest::ProgramTreeTest::TearDown();
    }

    // The bar the program would make, kept for the test to read once the window owns it.
    void offerBar()
    {
        kvb::SetMenuBarComponentMaker([this] {
            ++made;
            auto bar = std::make_unique<kvbtest::MenuBarRecorder>();
            recorder = bar.get();
            return bar;
        });
    }

    kvbtest::MenuBarRecorder* recorder = nullptr;
    int made = 0;
    QStringList ran;
    std::vector<kvb::MenuCommandRegistrar> commands{[this](kvb::MenuCommands& registry) {
        registry.Add(QStringLiteral("MenuEtat"), 3, [this](int index) { ran << QStringLiteral("MenuEtat %1").arg(index); });
        registry.AddArray(QStringLiteral("MenuPlus2"), [this](int index) { ran << QStringLiteral("MenuPlus2 %1").arg(index); });
        registry.AddArray(QStringLiteral("menuHelpGroup3"),
                          [this](int index) { ran << QStringLiteral("menuHelpGroup3 %1").arg(index); });
    }};
};

TEST_F(MenuBarBuildTest, TheBarIsDescribedGivenItsShortcutsAndReplacesTheNativeMenusOnce)
{
    offerBar();
    kvb::MDIMain main(nullptr, commands);
    platform::ui::MenuArray& bar = *main.Menu(QStringLiteral("MenuBar"));
    main.Menu(QStringLiteral("MenuCompta"))->SetCaption(3, QStringLiteral("Jour\r\nnaux"));
    // As at an opening: the window list first.
    main.LoadMenuFenItems();
    main.BuildMenuBar();
    main.BuildMenuBar();

    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(recorder->createdIn, main.PictMenuBar());
    const QStringList lines = recorder->description.split(QStringLiteral("\r\n"));
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines[0], bar.Caption(1) + QStringLiteral("| 1| 1| MenuBar(1)"));
    EXPECT_TRUE(lines[1].startsWith(QLatin1Char('_')) && !lines[1].startsWith(QStringLiteral("__")));
    EXPECT_TRUE(recorder->description.contains(QStringLiteral("_Journaux| ")));
    // The year menu is a sub-menu of the accounting menu, one level deeper.
    EXPECT_TRUE(lines.filter(QStringLiteral("| MenuExercice(")).value(0).startsWith(QStringLiteral("__")));
    // The popup holders are not drawn.
    EXPECT_FALSE(recorder->description.contains(QStringLiteral("MenuBar(11)")));

    const QStringList calls = recorder->calls;
    EXPECT_EQ(calls.value(0), QStringLiteral("Create MenuBar -5 -2 1000 30"));
    EXPECT_EQ(calls.value(1), QStringLiteral("ShortCut MenuBar MenuCompta(1) F4"));
    EXPECT_EQ(calls.value(11), QStringLiteral("ShortCut MenuBar MenuCompta(38) ^Q"));
    EXPECT_TRUE(calls.contains(QStringLiteral("Visible MenuBar MenuFen(2) 0")));
    EXPECT_EQ(calls.filter(QStringLiteral("Create")).size(), 1);

    EXPECT_FALSE(main.PictMenuBar()->isHidden());
    for (int item : bar.Indices())
        EXPECT_FALSE(bar.Visible(item)) << item;
    // A popup of one of the window's menus is described as on the bar, under its top-level item.
    kvb::ShowPopupMenu(*main.MenuWidget(QStringLiteral("MenuCompta")), main, main, 0, 0);
    const QString popUp = recorder->calls.last();
    EXPECT_TRUE(popUp.startsWith(QStringLiteral("PopUp ") + bar.Caption(1) + QStringLiteral("| "))) << popUp.toStdString();
    EXPECT_TRUE(popUp.contains(QStringLiteral("| MenuBar(1)\r\n_")));
    EXPECT_EQ(recorder->popUpBar, main.PictMenuBar());
    // Shown again later, a top-level menu stays hidden: the bar draws it.
    kvb::SetMenuProp(QStringLiteral("Visible"), &bar, 1, true);
    EXPECT_FALSE(bar.Visible(1));
}

TEST_F(MenuBarBuildTest, TheNativeMenusStayWhenTheIniAsksOrTheProgramHasNoBar)
{
    kvb::MDIMain withoutBar(nullptr, commands);
    withoutBar.BuildMenuBar();
    EXPECT_TRUE(withoutBar.PictMenuBar()->isHidden());
    EXPECT_TRUE(withoutBar.Menu(QStringLiteral("MenuBar"))->Visible(1));

    offerBar();
    kvb::WriteProgramParam(QStringLiteral("MENU"), QStringLiteral("OLD"));
    kvb::MDIMain main(nullptr, commands);
    main.BuildMenuBar();
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(main.PictMenuBar()->isHidden());
}

TEST_F(MenuBarBuildTest, AMouseUpRunsTheQueuedChoicesOfTheBar)
{
    offerBar();
    kvb::MDIMain main(nullptr, commands);
    main.BuildMenuBar();
    ASSERT_NE(recorder, nullptr);
    recorder->queued = {{QStringLiteral("MenuEtat(3)"), 1},        {QStringLiteral("MenuEtat(3)"), 2},
                        {QStringLiteral("MenuPlus2(1)"), 1},       {QStringLiteral("NoKey"), 1},
                        {QStringLiteral("menuHelpGroup3(7)"), 1}};
    main.PictMenuBar_MouseUp();
    EXPECT_EQ(ran, QStringList({QStringLiteral("MenuEtat 3"), QStringLiteral("menuHelpGroup3 7")}));
    EXPECT_TRUE(recorder->queued.empty());
}

} // namespace
