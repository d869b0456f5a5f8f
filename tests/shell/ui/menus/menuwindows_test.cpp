#include "core/settings/knownfolders.h"
#include "platform/uiservices/keystate.h"
#include "platform/ui/windows/window.h"
#include "shell/ui/menus/menutag.h"
#include "tests/shell/menufixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class MenuWindowsTest : public kvbtest::MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        main->LoadMenuFenItems();
        main->show();
    }

    void TearDown() override
    {
        for (auto& window : windows)
            window->Unload();
        windows.clear();
        MenuTest::TearDown();
    }

    platform::ui::Window& open(const QString& caption)
    {
        windows.push_back(std::make_unique<platform::ui::Window>(QStringLiteral("FTest")));
        platform::ui::Window& window = *windows.back();
        window.SetCaption(caption);
        main->Area()->addSubWindow(&window);
        window.Show();
        return window;
    }

    std::vector<std::unique_ptr<platform::ui::Window>> windows;
};

TEST_F(MenuWindowsTest, TheBackgroundAloneReadsNone)
{
    open(QStringLiteral("Bureau"));
    main->MaintainMenuFen();
    EXPECT_TRUE(visible("MenuFen", 1));
    EXPECT_FALSE(enabled("MenuFen", 1));
    EXPECT_EQ(caption("MenuFen", 1), QStringLiteral("(aucune)"));
    EXPECT_FALSE(visible("MenuFen", 2));
}

TEST_F(MenuWindowsTest, ListsTheWindowsAfterTheBackground)
{
    open(QStringLiteral("Bureau"));
    open(QStringLiteral("Saisie des écritures"));
    open(QStringLiteral("Taxe"));
    main->MaintainMenuFen();
    EXPECT_FALSE(visible("MenuFen", 1));
    EXPECT_TRUE(visible("MenuFen", 2));
    EXPECT_EQ(caption("MenuFen", 2), QStringLiteral("Saisie des écritures"));
    EXPECT_EQ(caption("MenuFen", 3), QStringLiteral("Taxe"));
    EXPECT_EQ(kvb::MenuTag(menu("MenuFen"), 3), QStringLiteral("2"));
    EXPECT_FALSE(visible("MenuFen", 4));

    // The same captions in another order make a new list.
    windows[1]->SetCaption(QStringLiteral("Taxe"));
    windows[2]->SetCaption(QStringLiteral("Saisie des écritures"));
    main->MaintainMenuFen();
    EXPECT_EQ(caption("MenuFen", 2), QStringLiteral("Taxe"));

    windows[2]->Hide();
    main->MaintainMenuFen();
    EXPECT_FALSE(visible("MenuFen", 3));
}

TEST_F(MenuWindowsTest, CtrlAddsTheFoldersUntilTheNextRefresh)
{
    // The program's application-data folder is made under the test's tree.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", path(QStringLiteral("xdg")).toLocal8Bit());
    open(QStringLiteral("Bureau"));
    open(QStringLiteral("Taxe"));
    {
        platform::ui::HeldKeys ctrl(Qt::ControlModifier);
        main->MaintainMenuFen();
    }
    if (dataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dataHome);
    EXPECT_TRUE(visible("MenuFen", 3));
    EXPECT_EQ(caption("MenuFen", 3), QStringLiteral("-"));
    EXPECT_TRUE(caption("MenuFen", 4).startsWith(QStringLiteral("Explorer ")));
    EXPECT_TRUE(caption("MenuFen", 5).startsWith(QStringLiteral("Explorer ")));
    EXPECT_EQ(caption("MenuFen", 6), QStringLiteral("Explorer ") + kvb::GetDataFolder());
    EXPECT_EQ(kvb::MenuTag(menu("MenuFen"), 6), QStringLiteral("DIR=") + kvb::GetDataFolder());
    EXPECT_FALSE(visible("MenuFen", 7));

    main->MaintainMenuFen();
    for (int index : {3, 4, 5, 6})
        EXPECT_FALSE(visible("MenuFen", index)) << index;
    EXPECT_TRUE(visible("MenuFen", 2));
}

TEST_F(MenuWindowsTest, ChoosingAWindowBringsItToTheFront)
{
    open(QStringLiteral("Bureau"));
    platform::ui::Window& entry = open(QStringLiteral("Saisie des écritures"));
    open(QStringLiteral("Taxe"));
    main->MaintainMenuFen();
    menu("MenuFen")[2].trigger();
    ASSERT_NE(main->Area()->activeSubWindow(), nullptr);
    EXPECT_EQ(main->Area()->activeSubWindow()->widget(), &entry);
}

TEST_F(MenuWindowsTest, ChoosingAClosedWindowDoesNothing)
{
    open(QStringLiteral("Bureau"));
    open(QStringLiteral("Taxe"));
    main->MaintainMenuFen();
    windows[1]->Unload();
    main->MenuFen_Click(2);
    main->MenuFen_Click(1);
    SUCCEED();
}

} // namespace
