#include "platform/ui/windows/mdikeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPointer>

namespace platform::ui {

namespace {

bool mdikeysIs(const QKeyEvent& key, Qt::Key wanted, Qt::KeyboardModifiers modifiers)
{
    return key.key() == wanted && (key.modifiers() & ~Qt::KeypadModifier) == modifiers;
}

// F10 opens the first menu of the bar, as Windows activates its menu bar: the arrows then go
// through the menus.
void mdikeysActivateMenuBar(QWidget& window)
{
    auto* main = qobject_cast<QMainWindow*>(&window);
    QMenuBar* bar = main != nullptr ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr;
    if (bar == nullptr)
        return;
    for (QAction* action : bar->actions()) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
            bar->setActiveAction(action);
            return;
        }
    }
}

// Taken before any shortcut: each inner window's own title-bar menu also knows Ctrl+F4, and two
// shortcuts on one key would each leave it to the other.
class MdiKeys : public QObject {
public:
    explicit MdiKeys(QMdiArea& area) : QObject(&area), area_(&area) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const auto* widget = qobject_cast<QWidget*>(watched);
        const bool closeKey = mdikeysIs(*key, Qt::Key_F4, Qt::ControlModifier);
        const bool menuKey = mdikeysIs(*key, Qt::Key_F10, Qt::NoModifier);
        if ((!closeKey && !menuKey) || widget == nullptr || area_ == nullptr || widget->window() != area_->window())
            return false;
        event->accept();
        if (event->type() != QEvent::KeyPress)
            return true;
        if (menuKey)
            mdikeysActivateMenuBar(*area_->window());
        else if (QMdiSubWindow* sub = ClosableSubWindow(*area_))
            sub->close();
        return true;
    }

private:
    QPointer<QMdiArea> area_;
};

} // namespace

QMdiSubWindow* ClosableSubWindow(const QMdiArea& area)
{
    QMdiSubWindow* sub = area.activeSubWindow();
    if (sub == nullptr || !sub->isVisible() || sub->windowFlags().testFlag(Qt::FramelessWindowHint))
        return nullptr;
    return sub;
}

void InstallMdiKeys(QMdiArea& area)
{
    new MdiKeys(area);
}

} // namespace platform::ui
