/*
 * Writes a folder tree out as lines, and empties a tree by following those lines. The deletion
 * depends on the order of the walk, which puts a sub-folder's line after its contents. Between the
 * two steps the lines pass through a UTF-8 text file, removed again before the call ends.
 */
#include "core/files/folders/folderlisting.h"

#include "core/files/folders/folderentries.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/os/paths/programfolders.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/strings/strings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvb {

namespace {

QString& folderlistingList()
{
    static QString list;
    return list;
}

} // namespace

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
        // The final backslash marks a folder's line; DeleteListedTree tells folders from files by
        // it.
        const QString subFolder = base + entry.name + QLatin1Char('\\');
        if (const int error = WriteFolderListing(subFolder, lines))
            return error;
        // A file X.TXT in the sub-folder B gives "B\X.TXT" first and "B\" after it. In the other
        // order rmdir would meet a folder that still has contents and refuse it.
        lines << subFolder;
    }
    return 0;
}

int DeleteListedTree(const QString& path)
{
    QString folder = path;
    if (!folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('\\');
    const QString listingPath = QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("Disk.txt"));
    // Opening a file for writing does not create its folder, so the work folder is made first.
    QDir().mkpath(platform::ProgramFolders::work());
    QStringList lines;
    const int result = WriteFolderListing(folder, lines);
    QFile listing(listingPath);
    if (listing.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        listing.write(lines.join(QLatin1Char('\n')).toUtf8());
        listing.close();
    }
    // If the walk met an error, or the listing cannot be opened again, nothing is deleted.
    if (result == 0 && listing.open(QIODevice::ReadOnly)) {
        const QStringList listed = QString::fromUtf8(listing.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        listing.close();
        for (const QString& line : listed) {
            const QString entry = platform::MapPath(line);
            if (line.endsWith(QLatin1Char('\\'))) {
                QDir().rmdir(entry);
            } else {
                // Windows refuses to delete a read-only file, so the owner's write permission is
                // added first.
                QFile::setPermissions(entry, QFile::permissions(entry) | QFileDevice::WriteOwner);
                QFile::remove(entry);
            }
        }
    }
    QFile::remove(listingPath);
    // The top folder has no line in the listing and is not removed above. This matters when it was
    // absent: the path error is still returned, but the folder now exists.
    QDir().mkpath(platform::MapPath(folder));
    return result;
}

} // namespace kvb
