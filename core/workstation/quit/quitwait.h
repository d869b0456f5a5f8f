// The waits for the other workstations once they were asked to quit, as the main post's backup
// and the update installer make them: on the clock of the waits (quitclock.h), with the progress
// window counting the seconds down.
#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

namespace kvb {

// One pass of a waiting loop: pending events run with the main window disabled.
void QuitWaitPause();
QDateTime QuitWaitNow();
// "now + 2 s is not past the deadline": a pass is still worth making.
bool QuitWaitBefore(const QDateTime& deadline);
QString QuitWaitSecondsLeft(const QDateTime& deadline);

// countdownBreak stands between a countdown's text and the seconds left: a carriage return for
// the main post, followed by a blank for the update installer.

// The wait by the logged-users file: after a few seconds for every workstation to list itself,
// periods of 30 seconds while remaining() names workstations still running (the first period
// lasts whole with waitFirstPeriod), each further period at the user's leave; those left at the
// end are named in a stop message. True when none is left.
bool WaitForListedPosts(const QString& title, bool waitFirstPeriod, const std::function<QString()>& remaining,
                        const QString& countdownBreak);

// The wait by the files the running programs hold (runningholds.h), once the user agreed to ask
// the busy workstations to quit: periods of waitSeconds while any still runs, each further period
// at the user's leave. A cancellable wait ends at "Annuler" without the question. True when none
// runs any more.
bool WaitForHeldPosts(const QString& title, int waitSeconds, bool cancellable, const QString& countdownBreak);

} // namespace kvb
