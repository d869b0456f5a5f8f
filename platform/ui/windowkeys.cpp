#include "platform/ui/windowkeys.h"

#include "platform/ui/window.h"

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

QPushButton* windowkeysDefaultButton(QWidget& window)
{
    if (auto* focused = qobject_cast<QPushButton*>(window.focusWidget()); windowkeysUsable(focused, &window))
        return focused;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->isDefault() && windowkeysUsable(button, &window))
            return button;
    }
    return nullptr;
}

QPushButton* windowkeysCancelButton(QWidget& window)
{
    const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    for (const QString& caption : {QStringLiteral("Annuler"), QStringLiteral("Fermer")}) {
        for (QPushButton* button : buttons) {
            if (QString(button->text()).remove(QLatin1Char('&')) == caption && windowkeysUsable(button, &window))
                return button;
        }
    }
    return nullptr;
}

QPushButton* windowkeysButtonFor(Window& window, const QKeyEvent& key)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return nullptr;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return windowkeysDefaultButton(window);
    if (key.key() == Qt::Key_Escape)
        return windowkeysCancelButton(window);
    return nullptr;
}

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
        if (windowkeysButtonFor(*window, *key) == nullptr)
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
            if (QPushButton* button = windowkeysButtonFor(*alive, *key)) {
                key->accept();
                button->click();
            }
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
