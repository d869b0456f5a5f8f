// The folder picker.
#pragma once

#include <QString>

namespace kvb {

// Asks the user for a folder, title as the dialog's instruction; the chosen folder as a path text
// of the system without its final "\", "" when cancelled. ownerWindow is unused here: the
// dialog service places the picker over the main window.
QString BrowseFolder(qintptr ownerWindow, const QString& title);

} // namespace kvb
