#include "core/ui/corewindows.h"

#include "core/places/communenaisspicker.h"
#include "core/ui/forms/windows/guardedyieldonscreen.h"
#include "core/ui/referencepickers.h"
#include "core/workstation/machine/doeventsguarded.h"

namespace kvb {

void InstallCoreWindows()
{
    InstallGuardedYield(DoEventsGuardedOnScreen);
    // The party record's checks ask for the commune of birth through its dialog.
    InstallCommuNaissPicker(PickCommuNaiss);
}

} // namespace kvb
