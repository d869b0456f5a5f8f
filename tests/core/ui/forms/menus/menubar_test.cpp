/*
 * Menu changes and popups go through one set of functions that update the native menus and, when a
 * drawing component is set and its picture box is shown, pass the same change to it. The fixture
 * builds a bar with one item and a menu with two, and a recorder takes the component's place and
 * lists the calls it receives. Component and picture box are registered globally, so a test begins
 * with the picture box alone and the destructor clears both.
 */
#include "core/ui/forms/menus/menubar.h"
#include "platform/ui/controls/menuarray.h"
#include "platform/uiservices/twips.h"
#include "tests/core/mdiframefixture.h"
#include "tests/core/menubarrecorder.h"

#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace {

// The main window's menus and picture box, with or without the component.
class MenuBarTest : public kvbtest::MdiFrameTest {
protected:
    MenuBarTest()
    {
        // Index 2 is left out on purpose for the test of a missing item.
        compta.Add(1, holder.addAction(QStringLiteral("Saisie des écritures...")));
        compta.Add(3, holder.addAction(QStringLiteral("Journaux")));
        bar.Add(0, holder.addAction(QStringLiteral("&Comptabilité")));
        kvb::SetPictMenuBar(&picture);
    }
    ~MenuBarTest() override
    {
        // Both registrations point to members of this fixture; they have to be cleared here,
        // before those members are destroyed.
        kvb::SetMenuBarComponent(nullptr, {});
        kvb::SetPictMenuBar(nullptr);
    }

    void useComponent()
    {
        // The description function puts its three arguments into the text, so the recorded call
        // shows what it was given.
        kvb::SetMenuBarComponent(&component, [this](QMenu& menu, QWidget& container, int flag) {
            return QStringLiteral("[%1|%2|%3]").arg(menu.title(), container.objectName()).arg(flag);
        });
        // Setting the component is not enough: it counts as drawing the menus only while the
        // picture box is shown.
        picture.show();
    }

    QMenu holder;
    platform::ui::MenuArray compta{QStringLiteral("MenuCompta")};
    platform::ui::MenuArray bar{QStringLiteral("MenuBar")};
    QLabel picture{&main()};
    kvbtest::MenuBarRecorder component;
};

TEST_F(MenuBarTest, SetsEachPropertyAndMirrorsItToTheComponent)
{
    useComponent();
    kvb::SetMenuProp(QStringLiteral("Enabled"), &compta, 3, false);
    kvb::SetMenuProp(QStringLiteral("Visible"), &compta, 3, false);
    kvb::SetMenuProp(QStringLiteral("Caption"), &compta, 3, QStringLiteral("Journaux..."));
    kvb::SetMenuProp(QStringLiteral("Checked"), &compta, 3, true);
    kvb::SetMenuProp(QStringLiteral("Tag"), &compta, 3, true);

    EXPECT_FALSE(compta.Enabled(3));
    EXPECT_FALSE(compta.Visible(3));
    EXPECT_EQ(compta.Caption(3), QStringLiteral("Journaux..."));
    EXPECT_TRUE(compta.Checked(3));
    // Four calls for five changes: Tag is not passed on. Booleans arrive as 0 or 1, and the item
    // is named by its menu and index.
    EXPECT_EQ(component.calls, QStringList({
                                   QStringLiteral("Enabled MenuBar MenuCompta(3) 0"),
                                   QStringLiteral("Visible MenuBar MenuCompta(3) 0"),
                                   QStringLiteral("Caption MenuBar MenuCompta(3) Journaux..."),
                                   QStringLiteral("Checked MenuBar MenuCompta(3) 1"),
                               }));
}

TEST_F(MenuBarTest, WithoutTheComponentOnlyTheNativeMenuChanges)
{
    kvb::SetMenuProp(QStringLiteral("Caption"), &compta, 3, QStringLiteral("Balance"));
    kvb::SetMenuProp(QStringLiteral("Visible"), &bar, 0, false);
    EXPECT_EQ(compta.Caption(3), QStringLiteral("Balance"));
    EXPECT_FALSE(bar.Visible(0));
    EXPECT_TRUE(component.calls.isEmpty());
}

TEST_F(MenuBarTest, AMissingItemIsLeftAlone)
{
    useComponent();
    // Neither an index absent from the menu nor a null menu changes anything or reaches the
    // component.
    kvb::SetMenuProp(QStringLiteral("Enabled"), &compta, 2, false);
    kvb::SetMenuProp(QStringLiteral("Enabled"), nullptr, 1, false);
    EXPECT_TRUE(compta.Enabled(1));
    EXPECT_TRUE(component.calls.isEmpty());
}

TEST_F(MenuBarTest, TheBarsItemsStayHiddenWhileTheComponentDrawsThem)
{
    useComponent();
    // Hidden first, so the check below shows that the native item was not brought back. The
    // component still gets the change as 1; otherwise it would not show the item, or the bar would
    // appear twice.
    bar.SetVisible(0, false);
    kvb::SetMenuProp(QStringLiteral("Visible"), &bar, 0, true);
    EXPECT_FALSE(bar.Visible(0));
    EXPECT_EQ(component.calls, QStringList(QStringLiteral("Visible MenuBar MenuBar(0) 1")));

    // Other menus show and hide as told.
    kvb::SetMenuProp(QStringLiteral("Visible"), &compta, 1, false);
    EXPECT_FALSE(compta.Visible(1));

    // With the picture box hidden the component no longer draws the bar, so the same call now
    // shows the native item.
    picture.hide();
    kvb::SetMenuProp(QStringLiteral("Visible"), &bar, 0, true);
    EXPECT_TRUE(bar.Visible(0));
}

TEST_F(MenuBarTest, RemembersWhetherEntryIsOffered)
{
    // The steps build on each other. Only item 1 of `compta` changes the remembered state:
    // disabling item 3 or the bar's item leaves it true, and enabling item 3 at the end does not
    // undo the false from item 1.
    const struct {
        platform::ui::MenuArray* menu;
        int index;
        bool enabled;
        bool entryMenuEnabled;
    } steps[] = {
        {&compta, 1, true, true},
        {&compta, 3, false, true},
        {&bar, 0, false, true},
        {&compta, 1, false, false},
        {&compta, 3, true, false},
    };
    for (const auto& step : steps) {
        kvb::SetMenuProp(QStringLiteral("Enabled"), step.menu, step.index, step.enabled);
        EXPECT_EQ(kvb::EntryMenuEnabled(), step.entryMenuEnabled) << step.menu->Name().toStdString() << step.index;
    }
}

TEST_F(MenuBarTest, TheMenuBarTakesRoomOnlyWhileShown)
{
    picture.hide();
    EXPECT_EQ(kvb::PictMenuBarMargin(), 0);
    EXPECT_EQ(kvb::PictMenuBarHeight(), 0);
    picture.show();
    EXPECT_EQ(kvb::PictMenuBarMargin(), 90);
    EXPECT_EQ(kvb::PictMenuBarHeight(), 750);
    // Hidden with the main window, it is still the bar in use.
    main().hide();
    // Qt reports a child of a hidden window as not visible, so the height cannot depend on that
    // alone: the picture box itself was never hidden here.
    EXPECT_EQ(kvb::PictMenuBarHeight(), 750);
    kvb::SetPictMenuBar(nullptr);
    EXPECT_EQ(kvb::PictMenuBarHeight(), 0);
}

TEST_F(MenuBarTest, PopupsGoThroughTheComponentAsDescribed)
{
    useComponent();
    QMenu menu(QStringLiteral("MenuPlus"));
    QWidget container;
    container.setObjectName(QStringLiteral("FCpt"));
    const QPoint point(platform::ui::TwipsToPixelsX(1500), platform::ui::TwipsToPixelsY(750));
    // The caller gives twips relative to the window, while the component expects screen pixels. At
    // 96 dots per inch the point is 100 by 50 pixels from the corner of the main window.
    const QPoint screen = main().mapToGlobal(point);

    kvb::ShowPopupMenu(menu, container, main(), 1500, 750);
    const QString popUp = QStringLiteral("PopUp [MenuPlus|FCpt|1] %1 %2").arg(screen.x()).arg(screen.y());
    EXPECT_EQ(component.calls, QStringList(popUp));
    EXPECT_EQ(component.popUpBar, &picture);
}

TEST_F(MenuBarTest, AMenuTheShellCannotDescribePopsUpNatively)
{
    // An empty description makes the popup fall back to the native menu although the component is
    // set and its picture box shown.
    kvb::SetMenuBarComponent(&component, [](QMenu&, QWidget&, int) { return QString(); });
    picture.show();
    QMenu menu(QStringLiteral("Autre"));
    menu.addAction(QStringLiteral("Imprimer"));
    bool shown = false;
    // The native popup blocks until the menu closes. The timer has to be started before the call:
    // it fires inside the menu's own event loop, notes the state and closes the menu, and without
    // it the call would not return.
    QTimer::singleShot(0, &menu, [&] {
        shown = menu.isVisible();
        menu.close();
    });
    kvb::ShowPopupMenu(menu, main(), main(), 1500, 750);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(component.calls.isEmpty());
}

TEST_F(MenuBarTest, WithoutTheComponentTheNativeMenuPopsUpAtThePoint)
{
    QMenu menu(QStringLiteral("MenuPlus"));
    menu.addAction(QStringLiteral("Imprimer"));
    QPoint shownAt(-1, -1);
    QTimer::singleShot(0, &menu, [&] {
        shownAt = menu.pos();
        menu.close();
    });
    kvb::ShowPopupMenu(menu, main(), main(), 1500, 750);
    const QPoint point(platform::ui::TwipsToPixelsX(1500), platform::ui::TwipsToPixelsY(750));
    EXPECT_EQ(shownAt, main().mapToGlobal(point));
    EXPECT_TRUE(component.calls.isEmpty());

    // The point is in the active window, whichever window the caller names.
    platform::ui::Window child(QStringLiteral("FCpt"));
    // The offset makes the child's corner differ from the main window's, so the two possible
    // positions can be told apart.
    adopt(child).setGeometry(40, 30, 400, 300);
    child.Show();
    // The offscreen screen leaves the closed menu active; a desktop gives the main window back.
    main().activateWindow();
    platform::ui::DoEvents();
    QTimer::singleShot(0, &menu, [&] {
        shownAt = menu.pos();
        menu.close();
    });
    kvb::ShowPopupMenu(menu, main(), main(), 1500, 750);
    // The call still names the main window, yet the position is measured from the active child.
    EXPECT_EQ(shownAt, child.mapToGlobal(point));
}

} // namespace
