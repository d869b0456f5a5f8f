// The prints of the switch-over's steps 3 and 5, chosen in DBasculeImp and written in one job.
#pragma once

#include <QString>

namespace kvb {

class DBasculeImp;

// Runs every ticked print of the dialog in order into one job titled title, stopping at the
// first that fails; true when the job went to its end (also with no box ticked), the job then
// output as the print dialog asked. False when the print dialog was cancelled or a print failed.
bool RunSwitchOverPrints(const DBasculeImp& dialog, const QString& title);

} // namespace kvb
