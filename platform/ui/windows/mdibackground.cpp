#include "platform/ui/windows/mdibackground.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace platform::ui {

namespace {

bool mdibackgroundLowest(const QMdiSubWindow& sub)
{
    const QWidget* parent = sub.parentWidget();
    if (parent == nullptr)
        return true;
    for (const QObject* child : parent->children()) {
        if (const auto* other = qobject_cast<const QMdiSubWindow*>(child))
            return other == &sub;
    }
    return true;
}

class MdiBackground : public QObject {
public:
    explicit MdiBackground(QMdiSubWindow& sub) : QObject(&sub), sub_(sub) { sub.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Lowered once the raise is over: the area raises the window it activates after telling.
        if (watched == &sub_ && event->type() == QEvent::ZOrderChange && !mdibackgroundLowest(sub_))
            QMetaObject::invokeMethod(this, &MdiBackground::goBelow, Qt::QueuedConnection);
        return false;
    }

private:
    // Below the others, and the keyboard to the one on top of them, which the user sees active.
    void goBelow()
    {
        sub_.lower();
        QMdiArea* area = sub_.mdiArea();
        if (area == nullptr || area->activeSubWindow() != &sub_)
            return;
        const QList<QMdiSubWindow*> stacked = area->subWindowList(QMdiArea::StackingOrder);
        for (auto it = stacked.rbegin(); it != stacked.rend(); ++it) {
            if (*it != &sub_ && (*it)->isVisible()) {
                area->setActiveSubWindow(*it);
                return;
            }
        }
    }

    QMdiSubWindow& sub_;
};

} // namespace

void KeepBelowOtherSubWindows(QMdiSubWindow& background)
{
    new MdiBackground(background);
    background.lower();
}

} // namespace platform::ui
