#include "core/edi/interop/colismonthdir.h"

#include "core/files/operations/dirpath.h"
#include "core/settings/knownfolders.h"
#include "core/settings/officefolders.h"

namespace kvb {

QString ColisMonthDir(const QString& date)
{
    // Before an office's folders are set (an upgrade at the opening), the data folder's own.
    QString root = OfficeFolders().CsnFiles;
    if (root.isEmpty())
        root = GetDataFolder() + QStringLiteral("FICEN\\");
    return root + date.mid(6, 4) + date.mid(3, 2) + u'\\';
}

QString MakeColisMonthDir(const QString& date)
{
    const QString folder = ColisMonthDir(date);
    MakeDirPath(folder);
    return folder;
}

} // namespace kvb
