#include "core/files/shippedfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kvb {

namespace {

// A resource copy is read-only; the office must be able to change its file.
bool shippedfilesWritable(const QString& file)
{
    return QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

} // namespace

bool InstallShippedFiles(const QString& dataFolder, const QString& folder, const QString& resourceFolder, const QStringList& names)
{
    const QDir target(QDir(dataFolder).filePath(folder));
    if (!QDir().mkpath(target.path()))
        return false;
    bool written = true;
    for (const QString& name : names) {
        const QString file = target.filePath(name);
        if (QFileInfo::exists(file))
            continue;
        written = QFile::copy(resourceFolder + name, file) && shippedfilesWritable(file) && written;
    }
    return written;
}

bool InstallShippedBytes(const QString& path, const QByteArray& bytes)
{
    if (QFileInfo::exists(path))
        return true;
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit() && shippedfilesWritable(path);
}

} // namespace kvb
