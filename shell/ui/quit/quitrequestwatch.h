// How a running copy of the program answers the main post's request to quit: Timer3 registers
// the workstation in LoggedUsers.log once for each new request, within a tenth of a second, and
// Timer1's quit step shows DQuitter. The workstation that raised the request (its KVB.INI
// [PARAM] FINKVBC is 1) does neither.
#pragma once

#include "shell/ui/quit/dquitter.h"

#include <QDateTime>
#include <QObject>

class QTimer;
class QWidget;

namespace kvb {

class QuitRequestWatch : public QObject {
    Q_OBJECT
public:
    // main: the main window, brought back and shown the request; Timer3 starts at once.
    QuitRequestWatch(QWidget& main, DQuitterHost host);

    // Every 100 ms, unless KVB.INI [PARAM] SUSPEND_TIMER3 is on.
    void Timer3_Timer();
    // Timer1's step 01; pauseTimer1 stops Timer1 while DQuitter is up and starts it again after.
    void Timer1Step01(const std::function<void(bool)>& setTimer1Enabled);

private:
    QWidget& main_;
    DQuitterHost host_;
    QTimer* timer3_;
    QDateTime seenRequest_;
};

// FINKVBC is in the data folder and this workstation did not raise it.
bool QuitRequestedOfThisWorkstation();

} // namespace kvb
