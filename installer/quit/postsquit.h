// Before it replaces a program, the installer makes sure that no workstation runs it: the main
// programs of the other workstations are asked to quit through the quit-signal file they watch,
// and waited for. Whether a main program ("kvb" or "kvbc") still runs is told by the holds the
// running programs keep on the workstation files (core/workstation/quit/runningholds.h), so that a
// program in use is never taken for free. The workstation files are those of the program folder,
// which the installer's load made the data folder. The waits go by the clock of the waits
// (core/workstation/quit/quitclock.h).
#pragma once

#include <QString>

namespace kvb {

// True when the program exe (a path text in the program folder) is free, perhaps after the other
// workstations were asked to quit. The main program and its consultation name are free when no
// workstation runs either; another program (the backup program) when it can be opened for writing.
bool VerifQuitte(const QString& exe);

// True when no workstation is left running the main program. ask off, or nobody running: True at
// once and no signal. Else the signal is raised (ending with "*" unless starFree) and the request
// waits, by the logged-users file or, when KVB.INI [PARAM] LOGUSERS is not "1", by the in-use
// tests alone, with the user's leave to wait longer. The signal stays up: the caller withdraws it.
bool AskPostsToQuit(bool ask, bool starFree, const QString& purpose, bool fullFirstWait);

} // namespace kvb
