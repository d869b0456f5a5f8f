#include "core/ui/corewindows.h"

#include "core/ui/forms/guardedyieldonscreen.h"
#include "core/workstation/doeventsguarded.h"

namespace kvb {

void InstallCoreWindows()
{
    InstallGuardedYield(DoEventsGuardedOnScreen);
}

} // namespace kvb
