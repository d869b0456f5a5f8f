/*
 * Key events sent to a plain widget drive the program's record of held keys, which IsKeyDown and
 * KeyDownThrottled then read; two table-like tests cover the translation of Qt keys and modifiers
 * to VB values. That record is not tied to one test, so the tests release or forget the keys they
 * pressed. The time of the last throttled action is shared in the same way, which is why the
 * throttle tests first sleep a little over a second.
 */
#include "core/ui/forms/keyboard/keystates.h"
#include "platform/uiservices/keystate.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <thread>

namespace {

// sendEvent returns only after the event has been handled, so a check on the next line already
// sees its effect. `autoRepeat` separates the events of a held key from a real press or release.
void keystatesTestSend(QWidget& target, QEvent::Type type, int qtKey, bool autoRepeat = false,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(type, qtKey, modifiers, QString(), autoRepeat);
    QCoreApplication::sendEvent(&target, &event);
}

TEST(VbKeyCode, NamesQtKeysAsTheWindowsDo)
{
    // Several Qt keys may share one VB code: Return and Enter both give 13, Tab and Backtab both
    // give 9. Keys without a VB code here, such as F13 and É, give 0.
    const struct {
        int qtKey;
        int vbKey;
    } cases[] = {
        {Qt::Key_A, 65},        {Qt::Key_N, kvb::vbKeyN}, {Qt::Key_Z, 90},          {Qt::Key_0, 48},
        {Qt::Key_9, 57},        {Qt::Key_F1, 112},        {Qt::Key_F4, kvb::vbKeyF4}, {Qt::Key_F12, 123},
        {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34},   {Qt::Key_End, 35},        {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},     {Qt::Key_Down, 40},       {Qt::Key_Escape, 27},     {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},    {Qt::Key_Tab, 9},         {Qt::Key_Backtab, 9},     {Qt::Key_Backspace, 8},
        {Qt::Key_Delete, 46},   {Qt::Key_Insert, 45},     {Qt::Key_Space, 32},      {Qt::Key_Control, 17},
        {Qt::Key_Shift, 16},    {Qt::Key_Alt, 18},        {Qt::Key_F13, 0},         {Qt::Key_Eacute, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::VbKeyCode(c.qtKey), c.vbKey) << "Qt key " << c.qtKey;
}

TEST(VbShiftState, AddsTheMasks)
{
    EXPECT_EQ(kvb::VbShiftState(Qt::NoModifier), 0);
    EXPECT_EQ(kvb::VbShiftState(Qt::ControlModifier), kvb::vbCtrlMask);
    // Shift is 1, Ctrl 2 and Alt 4, so Shift+Alt adds up to 5. In the next check Shift+Ctrl gives
    // 3, and the keypad modifier adds nothing.
    EXPECT_EQ(kvb::VbShiftState(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(kvb::VbShiftState(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier), 3);
}

TEST(IsKeyDown, FollowsTheKeysOfTheProgramsWindows)
{
    QWidget window;
    EXPECT_FALSE(kvb::IsKeyDown(kvb::vbKeyF7));

    keystatesTestSend(window, QEvent::KeyPress, Qt::Key_F7);
    EXPECT_TRUE(kvb::IsKeyDown(kvb::vbKeyF7));
    EXPECT_FALSE(kvb::IsKeyDown(kvb::vbKeyF6));
    // A held key repeats: its repeated releases do not let it go.
    keystatesTestSend(window, QEvent::KeyRelease, Qt::Key_F7, true);
    keystatesTestSend(window, QEvent::KeyPress, Qt::Key_F7, true);
    EXPECT_TRUE(kvb::IsKeyDown(kvb::vbKeyF7));
    keystatesTestSend(window, QEvent::KeyRelease, Qt::Key_F7);
    EXPECT_FALSE(kvb::IsKeyDown(kvb::vbKeyF7));

    // A key a shortcut takes is seen as it is checked.
    keystatesTestSend(window, QEvent::ShortcutOverride, Qt::Key_F9);
    EXPECT_TRUE(kvb::IsKeyDown(kvb::vbKeyF9));
    keystatesTestSend(window, QEvent::KeyRelease, Qt::Key_F9);
    EXPECT_FALSE(kvb::IsKeyDown(kvb::vbKeyF9));

    // With Ctrl a function key is another key (Ctrl+F4 closes a window): not F4 held.
    for (const QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress})
        keystatesTestSend(window, type, Qt::Key_F4, false, Qt::ControlModifier);
    EXPECT_FALSE(kvb::IsKeyDown(kvb::vbKeyF4));
    EXPECT_FALSE(kvb::KeyDownThrottled(kvb::vbKeyF4));
    // Ctrl let go, as the key state reads it.
    QTest::keyRelease(&window, Qt::Key_Control);
}

TEST(IsKeyDown, AWindowThatHidesForgetsTheKeysHeldInIt)
{
    QWidget dialog;
    dialog.show();
    int presses = 0;
    // The listener is called while the press is handled, which shows that the event reached the
    // key record before the window hides.
    kvb::ListenToKeyPresses([&presses] { ++presses; });
    keystatesTestSend(dialog, QEvent::KeyPress, Qt::Key_F2);
    // The listener holds a reference to the local `presses`, so it has to be removed before the
    // test returns.
    kvb::ListenToKeyPresses({});
    EXPECT_GT(presses, 0);
    EXPECT_TRUE(kvb::AnyKeyHeld());
    // Closed by that key: its release goes nowhere.
    dialog.hide();
    EXPECT_FALSE(kvb::IsKeyDown(kvb::vbKeyF2));
    EXPECT_FALSE(kvb::AnyKeyHeld());
    // Drops a press still waiting for a poll: a later test polls F2 and expects it not to act.
    kvb::ForgetKeyPresses();
}

TEST(IsKeyDown, ReadsCtrlAndShiftFromTheKeyState)
{
    EXPECT_FALSE(kvb::IsKeyDown(kvb::vbKeyControl));
    // No key event is sent here; the answer follows the modifiers that `held` sets.
    platform::ui::HeldKeys held(Qt::ControlModifier);
    EXPECT_TRUE(kvb::IsKeyDown(kvb::vbKeyControl));
    EXPECT_FALSE(kvb::IsKeyDown(kvb::vbKeyShift));
}

TEST(KeyDownThrottled, ActsAtMostOnceASecondForAllKeys)
{
    using namespace std::chrono_literals;
    QWidget window;
    keystatesTestSend(window, QEvent::KeyPress, Qt::Key_F4);
    keystatesTestSend(window, QEvent::KeyPress, Qt::Key_F5);

    // Whatever an earlier call left, a second later the held key acts.
    std::this_thread::sleep_for(1010ms);
    EXPECT_FALSE(kvb::KeyDownThrottled(kvb::vbKeyF2)); // not held: does not count as acting
    EXPECT_TRUE(kvb::KeyDownThrottled(kvb::vbKeyF4));
    EXPECT_FALSE(kvb::KeyDownThrottled(kvb::vbKeyF4));
    // F5 is held and has not acted yet, but the second started by F4 covers it too: there is one
    // limit for all keys, not one for each.
    EXPECT_FALSE(kvb::KeyDownThrottled(kvb::vbKeyF5));

    std::this_thread::sleep_for(1010ms);
    EXPECT_TRUE(kvb::KeyDownThrottled(kvb::vbKeyF5));

    // Both keys are let go so that they do not count as held in the tests that follow.
    keystatesTestSend(window, QEvent::KeyRelease, Qt::Key_F4);
    keystatesTestSend(window, QEvent::KeyRelease, Qt::Key_F5);
}

TEST(KeyDownThrottled, APressReleasedBeforeThePollActsOnce)
{
    using namespace std::chrono_literals;
    QWidget window;
    // Waits out a second that an earlier action may have started; otherwise the first poll below
    // could be refused.
    std::this_thread::sleep_for(1010ms);
    keystatesTestSend(window, QEvent::KeyPress, Qt::Key_F6);
    keystatesTestSend(window, QEvent::KeyRelease, Qt::Key_F6);
    EXPECT_FALSE(kvb::IsKeyDown(kvb::vbKeyF6));
    // The key is already up, yet its press was remembered and this poll uses it up.
    EXPECT_TRUE(kvb::KeyDownThrottled(kvb::vbKeyF6));

    // Pressed again within the second: dropped, not kept for later.
    keystatesTestSend(window, QEvent::KeyPress, Qt::Key_F6);
    keystatesTestSend(window, QEvent::KeyRelease, Qt::Key_F6);
    EXPECT_FALSE(kvb::KeyDownThrottled(kvb::vbKeyF6));
    // The refusal below therefore comes from the dropped press and not from the time limit.
    std::this_thread::sleep_for(1010ms);
    EXPECT_FALSE(kvb::KeyDownThrottled(kvb::vbKeyF6));

    // A press made while the poll did not run is forgotten.
    keystatesTestSend(window, QEvent::KeyPress, Qt::Key_F7);
    keystatesTestSend(window, QEvent::KeyRelease, Qt::Key_F7);
    kvb::ForgetKeyPresses();
    // More than a second has passed since F6 acted, and the refused poll did not start a new one,
    // so only ForgetKeyPresses explains this result.
    EXPECT_FALSE(kvb::KeyDownThrottled(kvb::vbKeyF7));
}

} // namespace
