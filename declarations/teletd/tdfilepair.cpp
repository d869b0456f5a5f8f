#include "declarations/teletd/tdfilepair.h"

#include "platform/os/paths.h"
#include "platform/os/textfile.h"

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
