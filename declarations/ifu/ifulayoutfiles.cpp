#include "declarations/ifu/ifulayoutfiles.h"

#include <QDir>
#include <QFile>

namespace kvb {

namespace {

bool ifulayoutCopyMissing(const QString& resource, const QDir& folder, const QString& name)
{
    const QString target = folder.filePath(name);
    if (QFileInfo::exists(target))
        return true;
    return QDir().mkpath(folder.path()) && QFile::copy(resource + name, target)
           && QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                | QFileDevice::ReadOther);
}

} // namespace

bool InstallIfuLayoutFiles(const QString& dataFolder)
{
    const QDir data(dataFolder);
    bool written = true;
    for (const QString name : {QStringLiteral("TD-RCM.txt"), QStringLiteral("TD-DE.txt")})
        written = ifulayoutCopyMissing(QStringLiteral(":/ifu/IFU/"), QDir(data.filePath(QStringLiteral("ANX/IFU"))), name) && written;
    for (const QString letters : {QStringLiteral("Courriers/Lettres-types"), QStringLiteral("Courriers RTF/Lettres-types")})
        written = ifulayoutCopyMissing(QStringLiteral(":/ifu/Lettres-types/"), QDir(data.filePath(letters)),
                                       QStringLiteral("81 - Accompagnement 2561-TER.rtf"))
                  && written;
    return written;
}

} // namespace kvb
