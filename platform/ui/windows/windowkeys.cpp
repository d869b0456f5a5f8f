#include "platform/ui/windows/windowkeys.h"

#include "platform/ui/windows/window.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

namespace platform::ui {

namespace {

bool windowkeysUsable(const QPushButton* button, const QWidget* window)
{
    return button != nullptr && button->window() == window && button->isVisible() && button->isEnabled();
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

// What the window does with the key when its controls leave it.
struct WindowkeysAnswer {
    QPushButton* button = nullptr;
    bool close = false;

    bool acts() const { return button != nullptr || close; }
};

WindowkeysAnswer windowkeysAnswerFor(Window& window, const QKeyEvent& key)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return {};
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return {.button = ReturnButton(window)};
    if (key.key() == Qt::Key_Escape) {
        QPushButton* button = EscapeButton(window);
        return {.button = button, .close = button == nullptr && window.IsShownModal()};
    }
    return {};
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
        auto* window = qobject_cast<Window*>(watched);
        if (event->type() != QEvent::KeyPress || window == nullptr || !window->isWindow() || window == handing_)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!windowkeysAnswerFor(*window, *key).acts())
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
