// The rent menu's show loop of the dialogs that hide themselves to print or to make letters: they
// set their public bShowAfterHide before hiding, and are shown again, modally, while it is set.
#pragma once

#include "platform/ui/windows/window.h"

namespace kvb {

template <class Dialog>
void ShowWhileAskedAgain(Dialog& dialog)
{
    dialog.bShowAfterHide = true;
    while (dialog.bShowAfterHide && dialog.IsLoaded()) {
        dialog.bShowAfterHide = false;
        dialog.Show(platform::ui::ShowMode::Modal);
    }
}

} // namespace kvb
