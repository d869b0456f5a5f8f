#include "platform/ui/windows/mainwindow.h"

#include "platform/uiservices/mainwindowstate.h"

#include <QWidget>

namespace platform::ui {

void SetMainWindow(QWidget* window)
{
    SetMainWindowObject(window);
}

QWidget* MainWindow()
{
    return qobject_cast<QWidget*>(MainWindowObject());
}

} // namespace platform::ui
