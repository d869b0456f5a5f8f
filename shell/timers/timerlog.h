// The slowness log of the main window's one-second timer. "TIMER-LOG\TIMER1.INI" of the data
// folder switches it on ([PARAM] ENABLED) and sets the slow threshold (DUREE_MAX, seconds) and the
// size kept (SIZE_MAX, kilobytes). Each run is timed with its steps; a run slower than the
// threshold goes at the top of the workstation's log of the day, "TIMER-LOG\<MMDDYYYY> - Timer1
// - user <n>.log", and is counted in the day's summary "TIMER-LOG\<MMDDYYYY> - Timer1.log".
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

namespace kvb {

// The level of a label is its count of ":" ("Timer1" 0, "Timer1:02_PutLastVRT()" 1).
void TimerLogBegin(const QString& label);
void TimerLogEnd(const QString& label);

// "- User <n> : lenteur(s) détectée(s) ce jour." for each workstation 1 to 10 with a slow run
// today, joined by CR LF; "" when the log is off or nothing slow was seen.
QString TimerLogSummary();

// The clock the log reads; tests set their own, nullptr gives the system's back.
void SetTimerLogClock(std::function<QDateTime()> clock); // tests alone: the tests fix the log's time

} // namespace kvb
