// Which folder holds the office's data when the office's own set-up names none.
#pragma once

#include <QString>

namespace kvb {

// The folder named at start: the command line's, else $KVB_DATA; empty when neither names one.
QString NamedDataFolder(const QString& commandLineFolder);

// The folder used when nothing names one: "kvb/data" in the user's data folder
// (~/.local/share/kvb/data), never the program's own folder, which the user may not write.
QString DefaultDataFolder();

} // namespace kvb
