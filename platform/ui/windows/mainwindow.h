// The program's main window, known here so that lower layers can reach it without depending on
// the shell: a guarded yield disables it while events run, and message boxes belong to it.
#pragma once

class QMdiArea;
class QWidget;

namespace platform::ui {

// The main window registers itself; nullptr clears it.
void SetMainWindow(QWidget* window);
// nullptr when none is registered or it was destroyed.
QWidget* MainWindow();

// The main window's area of inner windows; nullptr when it has none.
QMdiArea* MainWindowArea();

} // namespace platform::ui
