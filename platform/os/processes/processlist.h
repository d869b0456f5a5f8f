// The programs running on this machine, read from /proc (what Windows' process snapshot gives).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

struct ProcessInfo {
    qint64 id = 0;
    QString executableName; // file name of the executable, without folder
    QStringList commandLine; // the program as started, then its arguments; empty for kernel tasks
};

// A fresh list, in order of process id; processes that have ended but are not yet reaped, and
// those whose details vanished while reading, are left out.
std::vector<ProcessInfo> ListProcesses();

// The first process (in list order) running under that name, whatever its case; 0 when none. The
// name is the executable's, or the file name of the program as it was started (a program run
// through an interpreter or Wine shows there); a final ".exe" counts for nothing on either side.
qint64 FindProcessByName(const QString& executableName);

} // namespace platform
