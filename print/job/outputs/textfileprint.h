// A plain text file of the working folder printed as it stands, one line of the file a line of
// the page in a fixed-pitch font: the lists the upgrade steps leave for the office.
#pragma once

#include <QString>

namespace kvb {

// Prints the file on the printer the output requests name (by default the machine's default
// printer), as many pages as its lines need.
void PrintTextFile(const QString& path);

} // namespace kvb
