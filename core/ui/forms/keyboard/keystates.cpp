#include "core/ui/forms/keyboard/keystates.h"

#include "platform/uiservices/keystate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>
#include <QSet>

namespace kvb {

namespace {

QSet<int>& keystatesHeld()
{
    static QSet<int> held;
    return held;
}

// Keys pressed since the function-key poll last asked for them: a press and its release handled
// in one go (a busy program, a very short press) still reach the poll once.
QSet<int>& keystatesPressedSincePoll()
{
    static QSet<int> pressed;
    return pressed;
}

std::function<void()>& keystatesPressListener()
{
    static std::function<void()> listener;
    return listener;
}

// A function key pressed with Ctrl is another key (Ctrl+F4 closes the inner window, Ctrl+F1 and
// Ctrl+F11 are menu shortcuts): the poll of the function keys must not take it for the key alone.
bool keystatesControlledFunctionKey(const QKeyEvent& key)
{
    return key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F35 && key.modifiers().testFlag(Qt::ControlModifier);
}

// Follows every key event the program receives; a key that a shortcut takes never arrives as a
// key press, but its shortcut check does.
class KeystatesWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
            if (keystatesControlledFunctionKey(*static_cast<QKeyEvent*>(event)))
                break;
            if (const int key = VbKeyCode(static_cast<QKeyEvent*>(event)->key())) {
                keystatesHeld().insert(key);
                // A key held down repeats its press: it is still the one press.
                if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                    keystatesPressedSincePoll().insert(key);
                if (keystatesPressListener())
                    keystatesPressListener()();
            }
            break;
        case QEvent::KeyRelease:
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                keystatesHeld().remove(VbKeyCode(static_cast<QKeyEvent*>(event)->key()));
            break;
        case QEvent::Hide:
            // A window that hides takes the releases of the keys pressed in it along: a key still
            // held shows itself again by its repeats.
            if (qobject_cast<QWindow*>(watched) != nullptr)
                keystatesHeld().clear();
            break;
        case QEvent::ApplicationStateChange:
            // Keys released in another program leave no trace here.
            if (QGuiApplication::applicationState() != Qt::ApplicationActive) {
                keystatesHeld().clear();
                keystatesPressedSincePoll().clear();
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

void keystatesWatchKeys()
{
    QCoreApplication::instance()->installEventFilter(new KeystatesWatcher(QCoreApplication::instance()));
    // The release of a key that opened a window is sent to the window that had the keyboard, which
    // the new window may block before any filter sees it: once the keyboard moves, a key still
    // held shows itself again by its repeats.
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QObject::connect(gui, &QGuiApplication::focusWindowChanged, gui, [] { keystatesHeld().clear(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(keystatesWatchKeys)

int VbKeyCode(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return vbKey0 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return vbKeyA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return vbKeyF1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    default: return 0;
    }
}

int VbShiftState(Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        shift += vbShiftMask;
    if (modifiers.testFlag(Qt::ControlModifier))
        shift += vbCtrlMask;
    if (modifiers.testFlag(Qt::AltModifier))
        shift += vbAltMask;
    return shift;
}

bool IsKeyDown(int vbKey)
{
    switch (vbKey) {
    case vbKeyShift: return platform::ui::IsShiftDown();
    case vbKeyControl: return platform::ui::IsControlDown();
    case vbKeyMenu: return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
    default: return keystatesHeld().contains(vbKey);
    }
}

bool AnyKeyHeld()
{
    return !keystatesHeld().isEmpty();
}

void ListenToKeyPresses(std::function<void()> listener)
{
    keystatesPressListener() = std::move(listener);
}

bool KeyDownThrottled(int vbKey)
{
    static QElapsedTimer clock;
    static qint64 lastAccepted = 0;
    const bool pressedSincePoll = keystatesPressedSincePoll().remove(vbKey);
    if (!pressedSincePoll && !IsKeyDown(vbKey))
        return false;
    if (clock.isValid() && clock.elapsed() - lastAccepted <= 1000)
        return false;
    if (!clock.isValid())
        clock.start();
    lastAccepted = clock.elapsed();
    return true;
}

void ForgetKeyPresses()
{
    keystatesPressedSincePoll().clear();
}

} // namespace kvb
