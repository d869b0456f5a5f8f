#include "core/files/shippedfiles.h"

#include "platform/os/paths/paths.h"

#include <QDir>
#include <QDirIterator>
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

bool shippedfilesCopy(const QString& source, const QString& file)
{
    if (QFileInfo::exists(file))
        return true;
    return QDir().mkpath(QFileInfo(file).path()) && QFile::copy(source, file) && shippedfilesWritable(file);
}

} // namespace

bool InstallShippedFiles(const QString& dataFolder, const QString& folder, const QString& resourceFolder, const QStringList& names)
{
    // The folder and the files the office already has, in whatever case, are the ones meant.
    const QString target = platform::MapPath(folder, dataFolder);
    if (!QDir().mkpath(target))
        return false;
    bool written = true;
    for (const QString& name : names)
        written = shippedfilesCopy(resourceFolder + name, platform::MapPath(name, target)) && written;
    return written;
}

bool InstallShippedTree(const QString& resourceFolder, const QString& target)
{
    const QDir source(resourceFolder);
    bool written = QDir().mkpath(target);
    for (QDirIterator it(resourceFolder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        written = shippedfilesCopy(file, QDir(target).filePath(source.relativeFilePath(file))) && written;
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
