/*
 * Checks where windows open and which window owns them. The fixture shows a main window and
 * registers it with SetMainWindow, and its tests then read the transient parent and frame position
 * of windows opened over it. The tests outside the fixture cover a dialog shown with no main
 * window registered and a window inside an MDI area. Modal windows are inspected and hidden from
 * timers queued before Show, because Show blocks until they are hidden.
 */
#include "platform/ui/windows/mainwindow.h"
#include "platform/ui/windows/programicon.h"
#include "platform/ui/windows/window.h"
#include "platform/ui/windows/windowowner.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using platform::ui::ShowMode;
using platform::ui::Window;

TEST(CentredIn, PutsTheMiddleOfTheRectangleOnTheMiddleOfTheArea)
{
    // Half the spare room goes before the rectangle: x = 100 + (1000 - 400) / 2 = 400 and y = 50 +
    // (700 - 300) / 2 = 250.
    EXPECT_EQ(platform::ui::CentredIn({400, 300}, {100, 50, 1000, 700}), QRect(400, 250, 400, 300));
    // A rectangle wider than the area is not clamped: x = (1000 - 1200) / 2 = -100, so it sticks
    // out equally on both sides.
    EXPECT_EQ(platform::ui::CentredIn({1200, 300}, {0, 0, 1000, 700}), QRect(-100, 200, 1200, 300));
}

class WindowOwner : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.setGeometry(200, 150, 900, 600);
        main.show();
        // The main window needs its native handle and final frame before a test compares other
        // windows with them.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        platform::ui::SetMainWindow(&main);
    }
    // Runs before the fixture destroys main, so no pointer to a dead widget stays registered and
    // later tests start without a main window.
    void TearDown() override { platform::ui::SetMainWindow(nullptr); }

    // The decoration a platform draws is not known before the window is shown: a frame as wide.
    static QPoint centre(const QWidget& window) { return window.frameGeometry().center(); }

    QWidget main;
};

TEST_F(WindowOwner, AModelessWindowStaysAboveTheMainWindowAndOpensCentredOnIt)
{
    Window project(QStringLiteral("DCanProjet"));
    project.resize(300, 200);
    project.Show();
    ASSERT_NE(project.windowHandle(), nullptr);
    EXPECT_EQ(project.windowHandle()->transientParent(), main.windowHandle());
    // Told a dialog, so that the window manager keeps it above its owner; its buttons stay.
    EXPECT_EQ(project.windowType(), Qt::Dialog);
    EXPECT_TRUE(project.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Centres are whole pixels, so halving may be off by one on each axis; the two distances add
    // up to at most 2.
    EXPECT_LE((centre(project) - main.frameGeometry().center()).manhattanLength(), 2);

    // Shown again after the user moved it, it stays where it was put.
    project.Hide();
    // A spot far from the centred one, so that centring the window a second time would show up in
    // pos().
    project.move(10, 20);
    project.Show();
    EXPECT_EQ(project.pos(), QPoint(10, 20));
    project.Unload();
}

TEST_F(WindowOwner, AModalDialogBelongsToTheDialogThatOpensItAndAPlacedOneStaysPut)
{
    Window outer(QStringLiteral("DOuter"));
    Window inner(QStringLiteral("DInner"));
    Window placed(QStringLiteral("DPlaced"));
    outer.resize(400, 300);
    inner.resize(200, 100);
    // setGeometry fixes a position as well as a size, whereas the two resized windows have no
    // position of their own and get centred.
    placed.setGeometry(30, 40, 200, 100);
    const QWindow* innerOwner = nullptr;
    QRect outerFrame;
    // Runs inside outer's modal Show. It opens inner, then placed, each closed by a timer queued
    // just before its own Show, and finally hides outer, which lets the outermost call return. The
    // locals captured by reference outlive all of this.
    QTimer::singleShot(0, &outer, [&] {
        QTimer::singleShot(0, &inner, [&] {
            innerOwner = inner.windowHandle()->transientParent();
            outerFrame = outer.frameGeometry();
            EXPECT_LE((centre(inner) - outer.frameGeometry().center()).manhattanLength(), 2);
            inner.Hide();
        });
        inner.Show(ShowMode::Modal);
        QTimer::singleShot(0, &placed, [&placed] { placed.Hide(); });
        placed.Show(ShowMode::Modal);
        outer.Hide();
    });
    outer.Show(ShowMode::Modal);
    EXPECT_EQ(innerOwner, outer.windowHandle());
    EXPECT_EQ(placed.geometry().topLeft(), QPoint(30, 40));
}

TEST(WindowOwnerless, ADialogShownBeforeTheMainWindowOpensCentredOnTheScreen)
{
    Window login(QStringLiteral("DPass"));
    login.resize(320, 180);
    // Without this the modal Show on the next line would never return.
    QTimer::singleShot(0, &login, [&login] { login.Hide(); });
    login.Show(ShowMode::Modal);
    EXPECT_EQ(login.windowHandle()->transientParent(), nullptr);
    // availableGeometry leaves out the space the desktop reserves, such as a taskbar.
    EXPECT_LE((login.frameGeometry().center() - login.screen()->availableGeometry().center()).manhattanLength(), 2);
}

TEST(InnerWindows, OpenInsideTheAreaAndCarryTheProgramIcon)
{
    platform::ui::InstallProgramIcon();
    QMdiArea area;
    area.resize(600, 400);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    Window consignation(QStringLiteral("FConsiDef"));
    QMdiSubWindow* sub = area.addSubWindow(&consignation);
    // Deliberately too large for the 600 by 400 area: the right edge would lie at 300 + 900 =
    // 1200. Show has to move and shrink the subwindow for the check below to hold.
    sub->setGeometry(300, 200, 900, 640);
    consignation.Show();
    // Lets pending show and layout events take effect before the geometry is read.
    QApplication::processEvents();
    EXPECT_TRUE(area.viewport()->rect().contains(sub->geometry())) << sub->geometry().x() << ',' << sub->geometry().y() << ' '
                                                                   << sub->width() << 'x' << sub->height();
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    // QIcon has no equality operator, so the cache keys tell whether both are the same icon.
    EXPECT_EQ(sub->windowIcon().cacheKey(), platform::ui::ProgramIcon().cacheKey());
    consignation.Unload();
    area.removeSubWindow(sub);
}

} // namespace
