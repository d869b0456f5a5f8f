#include "platform/ui/windows/windowkeys.h"

#include "platform/ui/windows/boxkeys.h"
#include "platform/ui/windows/window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

namespace platform::ui {

namespace {

bool windowkeysUsable(const QPushButton* button, const QWidget* window)
{
    return button != nullptr && window->isAncestorOf(button) && button->isVisible() && button->isEnabled();
}

QPushButton* windowkeysCaptioned(QWidget& window, std::initializer_list<QLatin1StringView> captions)
{
    const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    for (const QLatin1StringView caption : captions) {
        for (QPushButton* button : buttons) {
            if (QString(button->text()).remove(QLatin1Char('&')).trimmed().compare(caption, Qt::CaseInsensitive) == 0
                && windowkeysUsable(button, &window))
                return button;
        }
    }
    return nullptr;
}

// What the window does with the key when its controls leave it: press a button, close, or move
// the focus on (+1) or back (-1) as Tab and Shift+Tab do.
struct WindowkeysAnswer {
    QPushButton* button = nullptr;
    bool close = false;
    int move = 0;
    bool stays = false;

    bool acts() const { return button != nullptr || close || move != 0 || stays; }
};

WindowkeysAnswer windowkeysReturn(Window& window, QWidget& focused)
{
    ReturnKey rule = ReturnKey::PressesButton;
    bool ownRule = false;
    const bool declared = DeclaredReturnKey(focused, rule, ownRule);
    if (!declared && !window.isWindow())
        return {};
    auto* button = qobject_cast<QPushButton*>(&focused);
    if (rule == ReturnKey::PressesButton || (button != nullptr && !ownRule && windowkeysUsable(button, &window)))
        return {.button = ReturnButton(window)};
    if (rule == ReturnKey::MovesOn)
        return {.move = 1};
    return {.stays = true};
}

WindowkeysAnswer windowkeysEscape(Window& window, QWidget& focused)
{
    EscapeKey rule = EscapeKey::PressesButton;
    if (!DeclaredEscapeKey(focused, rule) && !window.isWindow())
        return {};
    if (rule == EscapeKey::MovesBack)
        return {.move = -1};
    if (rule == EscapeKey::Stays)
        return {.stays = true};
    QPushButton* button = EscapeButton(window);
    return {.button = button, .close = button == nullptr && window.IsShownModal()};
}

WindowkeysAnswer windowkeysAnswerFor(Window& window, const QKeyEvent& key)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return {};
    QWidget* focused = window.focusWidget();
    QWidget& from = focused != nullptr && window.isAncestorOf(focused) ? *focused : window;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return windowkeysReturn(window, from);
    if (key.key() == Qt::Key_Escape)
        return windowkeysEscape(window, from);
    return {};
}

// Tab or Shift+Tab handed to the focused control, which moves on through its own handlers as if
// the user had typed it.
void windowkeysMove(Window& window, int direction)
{
    QWidget* focused = window.focusWidget();
    QWidget& target = focused != nullptr && window.isAncestorOf(focused) ? *focused : window;
    QKeyEvent tab(QEvent::KeyPress, direction > 0 ? Qt::Key_Tab : Qt::Key_Backtab,
                  direction > 0 ? Qt::NoModifier : Qt::ShiftModifier);
    QCoreApplication::sendEvent(&target, &tab);
}

// The keypad's decimal key in a text box of the system's windows, which types "," instead; a
// password keeps the character typed.
bool windowkeysKeypadDecimal(QObject* watched, const QKeyEvent& key)
{
    if (!(key.modifiers() & Qt::KeypadModifier) || (key.key() != Qt::Key_Period && key.key() != Qt::Key_Comma))
        return false;
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box == nullptr || box->echoMode() != QLineEdit::Normal || KeepsKeypadDecimal(*box))
        return false;
    for (QWidget* widget = box; widget != nullptr; widget = widget->parentWidget()) {
        if (qobject_cast<Window*>(widget) != nullptr)
            return true;
    }
    return false;
}

} // namespace

QPushButton* ReturnButton(QWidget& window)
{
    if (auto* focused = qobject_cast<QPushButton*>(window.focusWidget()); windowkeysUsable(focused, &window))
        return focused;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->isDefault() && windowkeysUsable(button, &window))
            return button;
    }
    return windowkeysCaptioned(window, {QLatin1StringView("Ok")});
}

QPushButton* EscapeButton(QWidget& window)
{
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (IsEscapeButton(*button) && windowkeysUsable(button, &window))
            return button;
    }
    return windowkeysCaptioned(window, {QLatin1StringView("Annuler"), QLatin1StringView("Fermer"), QLatin1StringView("Quitter"),
                                        QLatin1StringView("Abandonner")});
}

namespace {

// A key press reaches the window once its controls have left it. The window's own handler runs
// first; what it leaves too goes to the dialog's buttons.
class WindowKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (windowkeysKeypadDecimal(watched, *key)) {
            QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, key->modifiers() & ~Qt::KeypadModifier, QStringLiteral(","),
                            key->isAutoRepeat(), key->count());
            QCoreApplication::sendEvent(watched, &comma);
            return true;
        }
        auto* window = qobject_cast<Window*>(watched);
        if (window == nullptr || window == handing_ || !windowkeysAnswerFor(*window, *key).acts())
            return false;
        key->accept();
        const QPointer<Window> alive(window);
        {
            // Only this window's keys are let through meanwhile: a window its handler opens modally
            // keeps its own, and a handler that throws leaves the next keys answered.
            Window* const outer = handing_;
            handing_ = window;
            const auto restore = qScopeGuard([this, outer] { handing_ = outer; });
            // Through QObject, where event is public: the window's own key handler runs.
            static_cast<QObject*>(window)->event(key);
        }
        if (!key->isAccepted() && alive) {
            const WindowkeysAnswer answer = windowkeysAnswerFor(*alive, *key);
            key->accept();
            if (answer.button != nullptr)
                answer.button->click();
            else if (answer.close)
                alive->close();
            else if (answer.move != 0)
                windowkeysMove(*alive, answer.move);
        }
        return true;
    }

private:
    // The window whose own key handler is running.
    Window* handing_ = nullptr;
};

} // namespace

void InstallWindowKeys()
{
    static bool installed = false;
    if (installed || QCoreApplication::instance() == nullptr)
        return;
    installed = true;
    QCoreApplication::instance()->installEventFilter(new WindowKeys(QCoreApplication::instance()));
}

} // namespace platform::ui
