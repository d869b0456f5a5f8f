// The help line of the main window's status bar, which windows fill as the user moves through
// their fields.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

// The shell's MDIMain.SetMesHelp, given at start-up; until then help texts go nowhere.
void SetStatusHelpTarget(std::function<void(const QString& text)> setMesHelp);

// Shows the text in the main window's status bar (the shell hides the line for a blank text).
void SetStatusHelp(const QString& text);

} // namespace kvb
