// The one way out of the program, MDIMain.doQuit: the closing question, the backup lists, the
// other windows, the forced automatic copy, the work folder, the databases and, on the main
// post, the daily or monthly backup.
#pragma once

#include <functional>

namespace kvb {

struct QuitOptions {
    // The closing of the main window and the menu's "Quitter" ask; the program's own exits don't.
    bool withBackupPrompt = false;
    // The accounting-date change asks for the monthly backup around its call.
    bool monthlyBackup = false;
    // Starts and stops the main window's Timer1; may be empty.
    std::function<void(bool)> setTimer1Enabled;
};

// True when the program may end (the caller then unloads the main window); False when the
// user cancelled or a window refused to close, with everything left open.
bool RunDoQuit(const QuitOptions& options);

} // namespace kvb
