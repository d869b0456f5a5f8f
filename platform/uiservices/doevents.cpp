/*
 * Runs the pending Qt events, user input included, so handlers may run before it returns.
 */
#include "platform/uiservices/doevents.h"

#include <QCoreApplication>

namespace platform::ui {

void DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace platform::ui
