// The external-print mode: the marker file "QWD.TXT" of the data folder switches it on and names
// the output folder and the printers; "QWD Mode.TXT" says whether paper printing goes on too.
#pragma once

#include <QString>

namespace kvb {

// Reads the marker files into the archive capture state (print/printjobstate.h). False when the
// output folder cannot be written: the user was told, under the given title, and the program
// must end.
bool StartExternalPrint(const QString& dataFolder, const QString& title);

} // namespace kvb
