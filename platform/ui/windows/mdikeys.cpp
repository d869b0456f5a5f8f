#include "platform/ui/windows/mdikeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace platform::ui {

namespace {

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
        if (key->key() != Qt::Key_F4 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier
            || widget == nullptr || area_ == nullptr || widget->window() != area_->window())
            return false;
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            if (QMdiSubWindow* sub = ClosableSubWindow(*area_))
                sub->close();
        }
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
