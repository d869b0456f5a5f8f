#include "declarations/ifu/ifulayoutfiles.h"

#include <QDir>
#include <QFile>

namespace kvb {

bool InstallIfuLayoutFiles(const QString& dataFolder)
{
    const QDir folder(QDir(dataFolder).filePath(QStringLiteral("ANX/IFU")));
    if (!QDir().mkpath(folder.path()))
        return false;
    bool written = true;
    for (const QString name : {QStringLiteral("TD-RCM.txt"), QStringLiteral("TD-DE.txt")}) {
        const QString target = folder.filePath(name);
        if (QFileInfo::exists(target))
            continue;
        written = QFile::copy(QStringLiteral(":/ifu/IFU/") + name, target)
                  && QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                       | QFileDevice::ReadOther)
                  && written;
    }
    return written;
}

} // namespace kvb
