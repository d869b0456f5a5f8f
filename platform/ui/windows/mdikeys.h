// The keys of a main window's area of inner windows: Ctrl+F4 closes the active inner window, as
// its title bar's close button does (the window may refuse); F10 opens the first menu of the main
// window's menu bar, as Windows activates a menu bar.
#pragma once

class QMdiArea;
class QMdiSubWindow;

namespace platform::ui {

void InstallMdiKeys(QMdiArea& area);

// The inner window Ctrl+F4 closes: the active one when the user may close it (not a frameless
// background); nullptr otherwise.
QMdiSubWindow* ClosableSubWindow(const QMdiArea& area);

} // namespace platform::ui
