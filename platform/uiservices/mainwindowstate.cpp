/*
 * Keeps one pointer to the main window and reads or sets its state by property name.
 */
#include "platform/uiservices/mainwindowstate.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

namespace platform::ui {

namespace {
// QPointer turns null when the window is destroyed, so the routines below then answer as if none
// were registered. The window is not owned here.
QPointer<QObject>& mainWindowSlot()
{
    static QPointer<QObject> window;
    return window;
}
} // namespace

void SetMainWindowObject(QObject* window)
{
    mainWindowSlot() = window;
}

QObject* MainWindowObject()
{
    return mainWindowSlot().data();
}

QString MainWindowCaption()
{
    QObject* main = MainWindowObject();
    return main ? main->property("windowTitle").toString() : QString();
}

bool MainWindowEnabled()
{
    QObject* main = MainWindowObject();
    return main != nullptr && main->property("enabled").toBool();
}

void SetMainWindowEnabled(bool enabled)
{
    if (QObject* main = MainWindowObject())
        main->setProperty("enabled", enabled);
}

} // namespace platform::ui
