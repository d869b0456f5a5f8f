// The program's main window as the routines below the windows see it: its caption and whether it
// takes input. It is held as a QObject and reached through its properties, so that these
// routines need no widget library; the windows library registers the window (mainwindow.h).
#pragma once

#include <QString>

class QObject;

namespace platform::ui {

void SetMainWindowObject(QObject* window);
// nullptr when none is registered or it was destroyed.
QObject* MainWindowObject();

// "" when there is no main window.
QString MainWindowCaption();
// False when there is no main window.
bool MainWindowEnabled();
// Does nothing when there is no main window.
void SetMainWindowEnabled(bool enabled);

} // namespace platform::ui
