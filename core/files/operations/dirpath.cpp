#include "core/files/operations/dirpath.h"

#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/vb/variant/error.h"

#include <QDir>

namespace kvb {

void MakeDirPath(const QString& path)
{
    const QString folder = platform::WithoutTrailingBackslash(path);
    if (platform::FolderOfPath(folder).isEmpty())
        return;
    try {
        QDir().mkpath(platform::MapPath(folder));
    } catch (const platform::Error&) {
        // A path the mapper refuses is one that cannot be made: nothing to do.
    }
}

} // namespace kvb
