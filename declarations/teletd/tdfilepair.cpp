#include "declarations/teletd/tdfilepair.h"

#include "platform/os/paths/paths.h"
#include "platform/os/files/textfile.h"

#include <QFile>

namespace kvb {

void WriteTdFilePair(const QString& path, const QStringList& lines, const QString& keyPath, const QStringList& keys)
{
    try {
        platform::WriteTextLines(keyPath, keys);
        platform::WriteTextLines(path, lines);
    } catch (...) {
        QFile::remove(platform::MapPath(keyPath));
        QFile::remove(platform::MapPath(path));
        throw;
    }
}

} // namespace kvb
