// Which programs run on this machine: the executable under a process id, the process id under an
// executable name. Each question looks at the processes afresh, so a caller may poll.
#pragma once

#include <QString>
#include <QtGlobal>

namespace kvb {

class CprocessInfo {
public:
    // The id of the first process (in order of id) running under that name, case ignored; a final
    // ".exe" counts for nothing, so the Windows name of a program finds it here. 0 when none.
    qint32 GetProcessPidByName(const QString& name) const;
};

} // namespace kvb
