#include "platform/ui/windows/mainwindow.h"

#include "platform/uiservices/mainwindowstate.h"

#include <QMainWindow>
#include <QMdiArea>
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

QMdiArea* MainWindowArea()
{
    const auto* main = qobject_cast<QMainWindow*>(MainWindow());
    return main != nullptr ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr;
}

} // namespace platform::ui
