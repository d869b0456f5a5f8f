// The main post's request to the other workstations to quit before its backup or a maintenance
// operation: the quit-signal file FINKVBC of the data folder, which every other running copy
// watches, answers in LoggedUsers.log and obeys through its window DQuitter.
#pragma once

#include "core/workstation/quit/companionquit.h"

#include <QString>
#include <functional>

namespace kvb {

// True when the operation may go on. With check off it answers True at once and raises no
// signal. Otherwise, when the data folder has the consultation program "KVBC.EXE" and the
// watcher program could be put in the work folder, it raises the signal (allowReopen off: the
// others may not reopen by themselves) and waits, in periods of 30 seconds the user may extend,
// until no other workstation runs; operation ends the question sentence ("la sauvegarde",
// "d'une opération de maintenance"). With waitFirstPeriod the first period is waited out whole,
// which leaves every workstation time to answer. The signal stays raised whatever the answer;
// the caller withdraws it when the operation does not take place. setTimer1Enabled stops the
// main window's Timer1 (it is not started again here); it may be empty.
bool AskOtherPostsToQuit(bool check, bool allowReopen, const QString& operation, bool waitFirstPeriod,
                         const std::function<void(bool)>& setTimer1Enabled = {});

} // namespace kvb
