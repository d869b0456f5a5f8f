#include "core/ui/forms/windows/guardedyieldonscreen.h"

#include "core/ui/forms/controls/objprops.h"
#include "platform/uiservices/doevents.h"
#include "platform/ui/windows/forms.h"
#include "platform/ui/windows/mainwindow.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>

namespace kvb {

void DoEventsGuardedOnScreen()
{
    // Qt moves the focus off a control as its window is disabled; Windows does not.
    QList<QPointer<QWidget>> focused;
    // A window that was already disabled (a progress window holds it so) stays disabled.
    bool wasEnabled = false;
    if (QWidget* main = platform::ui::MainWindow()) {
        focused = {QApplication::focusWidget(), main->focusWidget()};
        wasEnabled = main->isEnabled();
        main->setEnabled(false);
    }
    platform::ui::DoEvents();
    if (QWidget* main = platform::ui::MainWindow(); main != nullptr && wasEnabled) {
        main->setEnabled(true);
        for (const QPointer<QWidget>& widget : focused) {
            if (widget != nullptr && widget->window()->focusWidget() == nullptr)
                widget->setFocus(Qt::OtherFocusReason);
        }
    }

    platform::ui::Window* archive = platform::ui::FindForm(QStringLiteral("Arch_FHisto"));
    if (archive != nullptr && VisibleProp(*archive)) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(archive->parentWidget()))
            sub->raise();
        else
            archive->raise();
    }
}

} // namespace kvb
