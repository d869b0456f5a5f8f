/*
 * Exercises the main window's life: holding child windows, closing or being kept open by one of
 * them, ending the event loop, and running its two timers. Closing first asks the loaded windows,
 * any of which can refuse, and on the main post also asks about the daily backup. Key state and
 * the workstation record are shared by the whole process, so tests that touch them restore them.
 */
#include "core/ui/forms/keyboard/keystates.h"
#include "platform/ui/windows/mainwindow.h"
#include "platform/ui/windows/window.h"
#include "core/workstation/posts/workstation.h"
#include "shell/ui/mdimain.h"
#include "tests/support/dialogscript.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A window that vetoes its unloading for as long as refuse is true, whatever the reason for the
// unload.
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
    // Declared after main, so it is destroyed first and detaches itself from the MDI area, which
    // would otherwise delete a stack object.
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
    // A zero timer fires only once the event loop runs, so the close happens inside exec() below.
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
    // The window is only loaded, neither shown nor put into the MDI area, and must still be found
    // and asked.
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
    // Unlike close(), this returns no verdict: the window goes, and Ended() stays behind for the
    // start-up code to test.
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
    // Creating the window does not start the timer; StartTimer1 does.
    EXPECT_FALSE(timer1->isActive());
    main.StartTimer1();
    EXPECT_TRUE(timer1->isActive());
}

TEST(MDIMain, Timer2PollsEveryMillisecondOnlyWhileAKeyIsHeld)
{
    kvb::MDIMain main;
    auto* timer2 = main.findChild<QTimer*>(QStringLiteral("Timer2"));
    ASSERT_NE(timer2, nullptr);
    EXPECT_TRUE(timer2->isActive());
    // The resting interval is read, not assumed, so it may change as long as it stays above 1 ms.
    const int resting = timer2->interval();
    EXPECT_GT(resting, 1);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
    QCoreApplication::sendEvent(&main, &press);
    EXPECT_EQ(timer2->interval(), 1);
    // Calls the tick directly instead of waiting. A tick with the key down keeps the fast pace,
    // and the first one after the release goes back to the resting interval.
    main.Timer2_Timer();
    EXPECT_EQ(timer2->interval(), 1) << "the key is still held";
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F8, Qt::NoModifier);
    QCoreApplication::sendEvent(&main, &release);
    main.Timer2_Timer();
    EXPECT_EQ(timer2->interval(), resting);

    // Stopped by the print progress window: a key does not start it again.
    timer2->stop();
    QCoreApplication::sendEvent(&main, &press);
    EXPECT_FALSE(timer2->isActive());
    QCoreApplication::sendEvent(&main, &release);
    // Key state outlives this window, so it is emptied for the tests that follow.
    kvb::ForgetKeyPresses();
}

// Notes whether the main window's Timer1 was running when the closing question came.
class TimerWatchingDialogs : public kvbtest::DialogScript {
public:
    // Keeps only a reference, so the timer must outlive this object.
    explicit TimerWatchingDialogs(const QTimer& timer) : timer_(timer) {}
    // Starts as true so that the test also fails if the question never comes.
    bool timerRanDuringQuestion = true;

    int MsgBox(const QString& prompt, int style, const QString& title) override
    {
        // The timer is sampled before the scripted answer is given, that is, while the question is
        // open.
        timerRanDuringQuestion = timer_.isActive();
        return DialogScript::MsgBox(prompt, style, title);
    }

private:
    const QTimer& timer_;
};

TEST(MDIMain, Timer1IsStoppedWhileTheClosingQuestionIsAsked)
{
    // The backup question is asked on the main post, hence the flag, which is reset at the end.
    kvb::Workstation().MainPost = true;
    kvb::MDIMain main;
    main.show();
    main.StartTimer1();
    auto* timer1 = main.findChild<QTimer*>(QStringLiteral("Timer1"));
    TimerWatchingDialogs dialogs(*timer1);
    dialogs.AnswerMsgBox(platform::ui::vbCancel, QStringLiteral("Voulez-vous effectuer la sauvegarde journalière ?"));
    // Cancel at the question also cancels the closing, so close() returns false.
    EXPECT_FALSE(main.close());
    EXPECT_FALSE(dialogs.timerRanDuringQuestion);
    // Cancelled: the timer runs again.
    EXPECT_TRUE(timer1->isActive());
    kvb::Workstation().MainPost = false;
}

TEST(MDIMain, ExerciseMenuIsOffered)
{
    kvb::MDIMain main;
    EXPECT_TRUE(main.Menu(QStringLiteral("MenuCompta"))->Enabled(35));
    EXPECT_TRUE(main.YearMenu().Enabled(0));
    // Addresses are compared: both calls must give the same menu, not an equal copy.
    EXPECT_EQ(&main.YearMenu(), main.Menu(QStringLiteral("MenuExercice")));
}

} // namespace
