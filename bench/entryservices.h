// What the program installs before its entry window opens: the amount format, its services, and
// the shared lock file under which the workstation is marked as in entry.
#pragma once

#include "bench/benchaccounts.h"
#include "core/settings/amountsettings.h"
#include "core/workstation/posts/lockfile.h"
#include "shell/startup/programservices.h"

namespace kvbbench {

inline void InstallEntryServices()
{
    kvb::SetAmountFormat(QStringLiteral("##,###,###,##0.00"));
    kvb::InstallProgramServices();
    kvb::SetOccLockFilePath(BenchFolder().filePath("KVB.OCC"));
    kvb::OpenOccLockFile();
}

} // namespace kvbbench
