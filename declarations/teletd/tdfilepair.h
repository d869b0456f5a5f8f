// A teledeclaration file and its key file written as a pair: each replaced whole, and neither left
// behind when the other cannot be written, so no half pair is ever mistaken for a run's output.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// Windows-1252 lines, each ended by CR LF. Raises as the file routines do, both files removed.
void WriteTdFilePair(const QString& path, const QStringList& lines, const QString& keyPath, const QStringList& keys);

} // namespace kvb
