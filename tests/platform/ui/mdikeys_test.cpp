#include "platform/ui/mdikeys.h"
#include "platform/ui/window.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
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
    EXPECT_TRUE(background.IsLoaded());
    background.Unload();
}

} // namespace
