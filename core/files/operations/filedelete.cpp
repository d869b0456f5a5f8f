#include "core/files/operations/filedelete.h"

#include "core/files/operations/filetext.h"
#include "core/files/folders/folderentries.h"
#include "platform/os/files/fileerror.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace kvb {

namespace {

void filedeleteRemove(const QString& native)
{
    if (IsReadOnlyFile(native))
        platform::RaiseFileError(native, platform::FileAccess::Write, EACCES);
    if (!QFile::remove(native))
        platform::RaiseFileError(native, platform::FileAccess::Write);
}

QString filedeleteNativeFolder(const QString& folder)
{
    const QString native = platform::MapPath(platform::WithTrailingBackslash(folder));
    if (!QFileInfo(native).isDir())
        platform::RaiseFileError(QDir(native).filePath(QStringLiteral("*")), platform::FileAccess::Write);
    return native;
}

void filedeletePlainFiles(const QString& nativeFolder)
{
    for (const FolderEntry& entry : MatchingFolderEntries(nativeFolder, QStringLiteral("*"))) {
        if (!entry.isFolder)
            filedeleteRemove(QDir(nativeFolder).filePath(entry.name));
    }
}

} // namespace

void KillFile(const QString& path)
{
    const QString pattern = platform::FileNameOfPath(path);
    const QString native = platform::MapPath(path);
    if (!pattern.contains(QLatin1Char('*')) && !pattern.contains(QLatin1Char('?'))) {
        if (!QFileInfo(native).isFile())
            platform::RaiseFileError(native, platform::FileAccess::Read);
        filedeleteRemove(native);
        return;
    }
    const QString nativeFolder = QFileInfo(native).absolutePath();
    bool found = false;
    for (const FolderEntry& entry : MatchingFolderEntries(nativeFolder, pattern)) {
        if (entry.isFolder)
            continue;
        found = true;
        filedeleteRemove(QDir(nativeFolder).filePath(entry.name));
    }
    if (!found)
        platform::RaiseFileError(native, platform::FileAccess::Read);
}

void KillFolderFiles(const QString& folder)
{
    filedeletePlainFiles(filedeleteNativeFolder(folder));
}

void DeleteFolderTree(const QString& folder)
{
    const QString native = filedeleteNativeFolder(folder);
    filedeletePlainFiles(native);
    for (const FolderEntry& entry : MatchingFolderEntries(native, QStringLiteral("*"))) {
        if (entry.isFolder)
            DeleteFolderTree(QDir(native).filePath(entry.name));
    }
    // A symbolic link to a folder is no sub-folder of the tree: only the link goes.
    for (const QFileInfo& link : QDir(native).entryInfoList(QDir::Dirs | QDir::System | QDir::Hidden
                                                            | QDir::NoDotAndDotDot)) {
        if (link.isSymLink() && !QFile::remove(link.filePath()))
            platform::RaiseFileError(link.filePath(), platform::FileAccess::Write);
    }
    if (!QDir().rmdir(native))
        platform::RaiseFileError(native, platform::FileAccess::Write);
}

} // namespace kvb
