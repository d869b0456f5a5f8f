// The start-up of the program, the load of its main window: the work folders, the two ini files
// that locate the data, the refusal of a second copy, the side databases, the formats, the list
// of accounting-year databases and the opening of the last one used.
#pragma once

#include <QString>

namespace kvb {

class MDIMain;

struct StartupOptions {
    // A native folder that holds the data instead of the one the product ini names; the first
    // run's databases are made there when missing.
    QString dataFolder;
};

// Runs the start-up on the main window. False when the program ends (another copy runs, the
// main post is backing up, the user gave up the login): the caller then leaves.
bool RunStartup(MDIMain& main, const StartupOptions& options = {});

} // namespace kvb
