#include "platform/ui/windows/guardedapplication.h"

#include "platform/ui/controls/textboxstart.h"
#include "platform/ui/windows/programicon.h"
#include "platform/uiservices/unexpectederror.h"

#include <QLineEdit>

namespace platform::ui {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    InstallProgramIcon();
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        if (auto* box = qobject_cast<QLineEdit*>(receiver))
            ShowTextFromStart(*box);
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        QObject* window = receiver && receiver->isWidgetType() ? receiver : nullptr;
        while (window && window->parent())
            window = window->parent();
        ReportUnexpectedError(window ? window->objectName() : QString(), std::current_exception());
        return true;
    }
}

} // namespace platform::ui
