// The checks of a received archive before anything of it is written: no entry name with a control
// character (a NUL included, read from the names as stored, which the zip library would show
// otherwise), no two names alike but for their case (on a Windows share the second would overwrite
// the first), and no more bytes once uncompressed than the bound given. Paths are native; a
// refusal comes back as a French reason naming the archive and the entry.
#pragma once

#include <QString>

namespace kvb {

// "" when the archive may be extracted.
QString CheckZipEntries(const QString& nativeArchive, qint64 largestUncompressed);

} // namespace kvb
