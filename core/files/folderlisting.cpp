/*
 * Gathers the paths of a folder tree, either into one program-wide text where a carriage return
 * ends each path, or into a list the caller passes. The program-wide text only grows during a
 * listing, so a caller sets it to empty beforehand and reads it afterwards.
 */
#include "core/files/folderlisting.h"

#include "core/files/folderentries.h"
#include "platform/os/paths.h"
#include "platform/os/pathtext.h"
#include "platform/vb/error.h"
#include "platform/vb/strings.h"

#include <QFileInfo>

namespace kvb {

namespace {

QString& folderlistingList()
{
    static QString list;
    return list;
}

} // namespace

QString FolderFileList() { return folderlistingList(); }
void SetFolderFileList(const QString& list) { folderlistingList() = list; }

void ListFolderFiles(const QString& folder, bool filesOnly, const QString& pattern)
{
    const QString base = platform::WithTrailingBackslash(platform::Trim(folder));
    QStringList subFolders;
    // Files are appended during this loop and sub-folders kept for later, so a folder's own files
    // come before those below it.
    for (const FolderEntry& entry : MatchingFolderEntries(platform::MapPath(base), pattern)) {
        if (!entry.isFolder)
            folderlistingList() += base + entry.name + QLatin1Char('\r');
        else if (!filesOnly)
            subFolders << base + entry.name;
    }
    // The pattern holds for the first folder only, where it also chooses the sub-folders by name;
    // below that, "*.*" takes every entry.
    for (const QString& subFolder : subFolders)
        ListFolderFiles(subFolder, false, QStringLiteral("*.*"));
}

int WriteFolderListing(const QString& folder, QStringList& lines)
{
    const QString base = platform::WithTrailingBackslash(folder);
    const QFileInfo info(platform::MapPath(base));
    if (!info.isDir())
        return platform::err::PathNotFound;
    if (!info.isReadable() || !info.isExecutable())
        return platform::err::PermissionDenied;
    for (const FolderEntry& entry : MatchingFolderEntries(info.filePath(), QStringLiteral("*"))) {
        if (!entry.isFolder) {
            lines << base + entry.name;
            continue;
        }
        const QString subFolder = base + entry.name + QLatin1Char('\\');
        if (const int error = WriteFolderListing(subFolder, lines))
            return error;
        lines << subFolder;
    }
    return 0;
}

} // namespace kvb

