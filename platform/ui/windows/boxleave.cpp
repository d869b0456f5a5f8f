#include "platform/ui/windows/boxleave.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace platform::ui {

namespace {

constexpr const char* boxleaveSkips = "kvbSkipsBoxChecks";

int& boxleavePauses()
{
    static int pauses = 0;
    return pauses;
}

bool boxleaveByTheUser(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason;
}

class BoxLeaveWatch : public QObject {
public:
    BoxLeaveWatch(QWidget& box, std::function<void()> check) : QObject(&box), check_(std::move(check)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusOut || watched != parent())
            return false;
        const auto* box = static_cast<QWidget*>(watched);
        const QWidget* next = QApplication::focusWidget();
        // The focus going nowhere, or to another window, is the window hidden or left: no leaving
        // of the box within it.
        if (boxleavePauses() > 0 || !boxleaveByTheUser(static_cast<QFocusEvent*>(event)->reason()) || !box->isVisible()
            || next == nullptr || next->window() != box->window() || next->property(boxleaveSkips).toBool())
            return false;
        // A check that shows a message moves the focus again: it is not a second leaving.
        const BoxChecksPaused checking;
        const QPointer<QWidget> going(const_cast<QWidget*>(next));
        check_();
        // A check that refreshes the window (a frame disabled meanwhile) leaves the user where
        // they were going; one that refused the box has put the focus back into it.
        QWidget* now = QApplication::focusWidget();
        if (going && now != going && now != box && going->isVisible() && going->isEnabled())
            going->setFocus(Qt::OtherFocusReason);
        return false;
    }

private:
    std::function<void()> check_;
};

} // namespace

void WhenBoxLeft(QWidget& box, std::function<void()> check)
{
    box.installEventFilter(new BoxLeaveWatch(box, std::move(check)));
}

void SkipsBoxChecks(QAbstractButton& button)
{
    button.setProperty(boxleaveSkips, true);
}

BoxChecksPaused::BoxChecksPaused()
{
    ++boxleavePauses();
}

BoxChecksPaused::~BoxChecksPaused()
{
    --boxleavePauses();
}

} // namespace platform::ui
