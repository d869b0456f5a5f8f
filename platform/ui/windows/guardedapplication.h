// The program's QApplication: an error that leaves a window's event handler (a typed text, a
// click, a timer) is reported by ReportUnexpectedError and the event loop goes on, instead of
// the exception crossing Qt's event loop and ending the program. Its windows carry the program's
// icon, and its text boxes show the texts the program sets from their start.
#pragma once

#include <QApplication>

namespace platform::ui {

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform::ui
