/*
 * Checks which menu command one poll of the keyboard runs. The poll gets all it needs through a
 * ShortCutPoll: whether the main window is usable, two key tests and a run callback, which here
 * only writes down "array(index)". One test uses the real key state, the others fake it.
 */
#include "core/ui/forms/keyboard/keystates.h"
#include "shell/ui/menus/functionkeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <thread>

namespace {

// sendEvent delivers before it returns, so the key state is up to date for the next call.
void functionkeysSend(QWidget& target, QEvent::Type type, int qtKey)
{
    QKeyEvent event(type, qtKey, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &event);
}

TEST(ShortCutTest, F4HeldTwiceWithinASecondOpensTheEntryOnce)
{
    using namespace std::chrono_literals;
    QWidget window;
    functionkeysSend(window, QEvent::KeyPress, Qt::Key_F4);
    // The throttle lets a key through once a second, so waiting slightly longer clears it; F4
    // stays down meanwhile.
    std::this_thread::sleep_for(1010ms); // whatever an earlier press left
    QStringList runs;
    const kvb::ShortCutPoll poll{.mainWindowUsable = true,
                                 .keyDownThrottled = kvb::KeyDownThrottled,
                                 .keyDown = kvb::IsKeyDown,
                                 .run = [&runs](const QString& array, int index) {
                                     runs << array + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
                                 }};
    kvb::ShortCutTest(poll);
    // This second poll follows at once, with the key still down and inside the same second, so it
    // must run nothing.
    kvb::ShortCutTest(poll);
    functionkeysSend(window, QEvent::KeyRelease, Qt::Key_F4);
    EXPECT_EQ(runs, QStringList({"MenuCompta(1)"}));
}

TEST(ShortCutTest, CtrlQQuitsAndNothingRunsWhileTheMainWindowIsUnusable)
{
    QStringList runs;
    const auto held = [](int key) { return key == kvb::vbKeyQ || key == kvb::vbKeyControl; };
    kvb::ShortCutPoll poll{.mainWindowUsable = false,
                           .keyDownThrottled = [](int) { return true; },
                           .keyDown = held,
                           .run = [&runs](const QString& array, int index) {
                               runs << array + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
                           }};
    kvb::ShortCutTest(poll);
    EXPECT_TRUE(runs.isEmpty());
    poll.mainWindowUsable = true;
    // F12 is now the only throttled key. While Ctrl is held it is skipped and Ctrl+Q runs
    // MenuCompta(38); once nothing is held, the same F12 runs menuHelp(11).
    poll.keyDownThrottled = [](int key) { return key == kvb::vbKeyF12; };
    kvb::ShortCutTest(poll);
    EXPECT_EQ(runs, QStringList({"MenuCompta(38)"})) << "F12 held with Ctrl is not the poll's";
    poll.keyDown = [](int) { return false; };
    kvb::ShortCutTest(poll);
    EXPECT_EQ(runs, QStringList({"MenuCompta(38)", "menuHelp(11)"}));
}

TEST(ShortCutTest, AFunctionKeyHeldWithCtrlIsAnotherKey)
{
    QStringList runs;
    kvb::ShortCutPoll poll{.mainWindowUsable = true,
                           .keyDownThrottled = [](int key) { return key == kvb::vbKeyF4 || key == kvb::vbKeyF11; },
                           .keyDown = [](int key) { return key == kvb::vbKeyControl; },
                           .run = [&runs](const QString& array, int index) {
                               runs << array + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
                           }};
    kvb::ShortCutTest(poll);
    EXPECT_TRUE(runs.isEmpty()) << runs.join(u',').toStdString();
    poll.keyDown = [](int) { return false; };
    kvb::ShortCutTest(poll);
    // One poll can run several commands: F4 gives MenuCompta(1) and F11 gives MenuConsulte(7), in
    // that order.
    EXPECT_EQ(runs, QStringList({"MenuCompta(1)", "MenuConsulte(7)"}));
}

} // namespace
