#include "core/ui/corewindows.h"

#include "core/places/communenaisspicker.h"
#include "core/ui/forms/keyboard/undotext.h"
#include "core/ui/forms/windows/guardedyieldonscreen.h"
#include "core/ui/referencepickers.h"
#include "core/workstation/machine/doeventsguarded.h"

namespace kvb {

void InstallCoreWindows()
{
    InstallGuardedYield(DoEventsGuardedOnScreen);
    // The party record's checks ask for the commune of birth through its dialog.
    InstallCommuNaissPicker(PickCommuNaiss);
    // The Edit menu's "Annuler" puts back what the box held when the user entered it.
    KeepUndoTextOnFocus();
}

} // namespace kvb
