#include "core/workstation/machine/processinfo.h"

#include "platform/os/processes/processlist.h"

namespace kvb {

qint32 CprocessInfo::GetProcessPidByName(const QString& name) const
{
    // Process ids of this system fit in 32 bits (pid_max is at most 2^22).
    return static_cast<qint32>(platform::FindProcessByName(name));
}

} // namespace kvb
