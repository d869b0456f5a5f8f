#include "platform/ui/mainwindow.h"

#include <QPointer>
#include <QWidget>

namespace platform::ui {

namespace {
QPointer<QWidget>& mainWindowSlot()
{
    static QPointer<QWidget> window;
    return window;
}
} // namespace

void SetMainWindow(QWidget* window)
{
    mainWindowSlot() = window;
}

QWidget* MainWindow()
{
    return mainWindowSlot().data();
}

} // namespace platform::ui
