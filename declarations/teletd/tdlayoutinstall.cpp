#include "declarations/teletd/tdlayoutinstall.h"

#include <QDir>
#include <QFile>

namespace kvb {

bool InstallTdLayoutFiles(const QString& dataFolder, const QString& folder, const QString& resourceFolder, const QStringList& names)
{
    const QDir target(QDir(dataFolder).filePath(folder));
    if (!QDir().mkpath(target.path()))
        return false;
    bool written = true;
    for (const QString& name : names) {
        const QString file = target.filePath(name);
        if (QFileInfo::exists(file))
            continue;
        written = QFile::copy(resourceFolder + name, file)
                  && QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther)
                  && written;
    }
    return written;
}

} // namespace kvb
