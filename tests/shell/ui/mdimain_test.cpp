#include "platform/ui/mainwindow.h"
#include "platform/ui/window.h"
#include "shell/ui/mdimain.h"

#include <QApplication>
#include <QMdiArea>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class FStubborn : public platform::ui::Window {
public:
    FStubborn() : Window(QStringLiteral("FStubborn")) {}
    bool refuse = true;

protected:
    void QueryUnload(bool& cancel, platform::ui::UnloadMode) override { cancel = refuse; }
};

TEST(MDIMain, ShowsItsCaptionAndHoldsTheChildren)
{
    kvb::MDIMain main;
    main.show();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Comptabilité"));
    EXPECT_EQ(main.centralWidget(), main.Area());
    EXPECT_EQ(platform::ui::MainWindow(), &main);
}

TEST(MDIMain, StaysOpenWhileAWindowRefusesToUnload)
{
    kvb::MDIMain main;
    FStubborn child;
    main.Area()->addSubWindow(&child);
    main.show();
    child.Show();

    EXPECT_FALSE(main.close());
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(child.IsLoaded());

    child.refuse = false;
    EXPECT_TRUE(main.close());
    EXPECT_FALSE(child.IsLoaded());
}

TEST(MDIMain, ClosingItEndsTheProgram)
{
    kvb::MDIMain main;
    main.show();
    QTimer::singleShot(0, &main, &QWidget::close);
    // Should the frame not end the event loop, this ends it with a failing code.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(main.isVisible());
}

TEST(MDIMain, OtherWindowsCloseUnlessOneRefuses)
{
    kvb::MDIMain main;
    FStubborn child;
    child.Load();

    EXPECT_FALSE(main.CloseOtherWindows());
    EXPECT_TRUE(child.IsLoaded());
    child.refuse = false;
    EXPECT_TRUE(main.CloseOtherWindows());
    EXPECT_FALSE(child.IsLoaded());
}

TEST(MDIMain, EndingTheProgramAsksNothingAndStopsTheStartUp)
{
    kvb::MDIMain main;
    main.show();
    main.EndProgram();
    EXPECT_TRUE(main.Ended());
    EXPECT_FALSE(main.isVisible());
}

TEST(MDIMain, Timer1TicksEverySecondOnceStarted)
{
    kvb::MDIMain main;
    auto* timer1 = main.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer1, nullptr);
    EXPECT_EQ(timer1->interval(), 1000);
    EXPECT_FALSE(timer1->isActive());
    main.StartTimer1();
    EXPECT_TRUE(timer1->isActive());
}

TEST(MDIMain, ExerciseMenuIsOffered)
{
    kvb::MDIMain main;
    EXPECT_TRUE(main.Menu(QStringLiteral("MenuCompta"))->Enabled(35));
    EXPECT_TRUE(main.YearMenu().Enabled(0));
    EXPECT_EQ(&main.YearMenu(), main.Menu(QStringLiteral("MenuExercice")));
}

} // namespace
