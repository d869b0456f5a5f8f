#include "platform/ui/windows/mdibackground.h"
#include "platform/ui/windows/mdikeys.h"
#include "platform/ui/windows/window.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(MdiKeys, CtrlF4ClosesTheActiveInnerWindowButNotTheBackground)
{
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    platform::ui::InstallMdiKeys(*area);
    main.resize(800, 600);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

    platform::ui::Window background(QStringLiteral("frmBackground"));
    area->addSubWindow(&background, Qt::FramelessWindowHint);
    background.Show();
    platform::ui::Window entry(QStringLiteral("FSaisie"));
    area->addSubWindow(&entry);
    entry.Show();
    ASSERT_EQ(platform::ui::ClosableSubWindow(*area), entry.parentWidget());

    QTest::keyClick(&main, Qt::Key_F4, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(entry.IsLoaded());
    EXPECT_FALSE(entry.parentWidget()->isVisible());

    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(background.parentWidget()));
    EXPECT_EQ(platform::ui::ClosableSubWindow(*area), nullptr);
    QTest::keyClick(&main, Qt::Key_F4, Qt::ControlModifier);
    QTest::keyRelease(&main, Qt::Key_Control);
    EXPECT_TRUE(background.IsLoaded());
    background.Unload();
}

// F10 in an inner window opens the first menu the bar shows, whatever the window's focus.
TEST(MdiKeys, F10OpensTheFirstMenuOfTheBar)
{
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    platform::ui::InstallMdiKeys(*area);
    main.menuBar()->addMenu(QStringLiteral("Fichier"))->menuAction()->setVisible(false);
    QMenu* first = main.menuBar()->addMenu(QStringLiteral("Comptabilité"));
    first->addAction(QStringLiteral("Saisie des écritures..."));
    main.menuBar()->addMenu(QStringLiteral("Taxe"));
    main.resize(800, 600);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    platform::ui::Window entry(QStringLiteral("FSaisie"));
    area->addSubWindow(&entry);
    entry.Show();
    entry.setFocus();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    EXPECT_EQ(main.menuBar()->activeAction(), first->menuAction());
    EXPECT_EQ(QApplication::activePopupWidget(), first);
    first->close();
    entry.Unload();
}

TEST(MdiBackground, GoesBackBelowTheOtherInnerWindowsWhateverRaisesIt)
{
    QMdiArea area;
    area.resize(600, 400);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    platform::ui::Window background(QStringLiteral("frmBackground"));
    QMdiSubWindow* under = area.addSubWindow(&background, Qt::FramelessWindowHint);
    platform::ui::KeepBelowOtherSubWindows(*under);
    background.Show();
    platform::ui::Window journal(QStringLiteral("FJlGen"));
    area.addSubWindow(&journal);
    journal.Show();
    const auto lowest = [&area] {
        for (QObject* child : area.viewport()->children()) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(child))
                return sub;
        }
        return static_cast<QMdiSubWindow*>(nullptr);
    };
    for (const auto& raise : std::initializer_list<std::function<void()>>{[&] { area.setActiveSubWindow(under); },
                                                                          [&] { under->raise(); }}) {
        raise();
        QApplication::processEvents();
        EXPECT_EQ(lowest(), under);
        EXPECT_EQ(area.activeSubWindow(), journal.parentWidget());
    }
    journal.Unload();
    background.Unload();
}

} // namespace
