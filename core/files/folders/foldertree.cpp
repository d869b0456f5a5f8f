/*
 * Lists, measures and copies folder trees by recursion over MatchingFolderEntries. Folder texts
 * keep their Windows form in results and recursive calls, and are mapped to native paths for
 * reading the folders. A missing folder raises an error in the listing and the size, whereas the
 * copy answers false.
 */
#include "core/files/folders/foldertree.h"

#include "core/files/operations/dirpath.h"
#include "core/files/operations/filecopy.h"
#include "core/files/operations/filetext.h"
#include "core/files/folders/folderentries.h"
#include "platform/os/files/fileerror.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/vb/variant/error.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <limits>

namespace kvb {

namespace {

// The native folder of a folder text; raises 76 when it is not there.
QString foldertreeNative(const QString& folder)
{
    const QString native = platform::MapPath(platform::WithTrailingBackslash(folder));
    if (!QFileInfo(native).isDir())
        platform::RaiseFileError(QDir(native).filePath(QStringLiteral("*")), platform::FileAccess::Read);
    return native;
}

qint64 foldertreeSize(const QString& folder)
{
    const QString native = foldertreeNative(folder);
    // The sum is kept in 64 bits through the whole recursion, so that GetFolderSize can test the
    // real total before narrowing it.
    qint64 total = 0;
    QStringList subFolders;
    for (const FolderEntry& entry : MatchingFolderEntries(native, QStringLiteral("*"))) {
        if (entry.isFolder)
            subFolders << entry.name;
        else
            total += QFileInfo(QDir(native).filePath(entry.name)).size();
    }
    const QString base = platform::WithTrailingBackslash(folder);
    for (const QString& name : subFolders)
        total += foldertreeSize(base + name);
    return total;
}

} // namespace

QString ListFolderTree(const QString& folder)
{
    const QString native = foldertreeNative(folder);
    const QString base = platform::WithTrailingBackslash(folder);
    QStringList lines;
    QStringList subFolders;
    for (const FolderEntry& entry : MatchingFolderEntries(native, QStringLiteral("*"))) {
        if (entry.isFolder)
            subFolders << entry.name;
        else
            lines << base + entry.name;
    }
    // A folder's own files come first, then one block per sub-folder. A block without files is
    // dropped, which avoids blank lines; empty folders therefore leave no trace in the text.
    for (const QString& name : subFolders) {
        const QString below = ListFolderTree(base + name);
        if (!below.isEmpty())
            lines << below;
    }
    return lines.join(QStringLiteral("\r\n"));
}

qint32 GetFolderSize(const QString& folder)
{
    const qint64 total = foldertreeSize(folder);
    // The largest answer is 2147483647 bytes; one byte more raises Overflow instead of turning
    // into a negative size.
    if (total > std::numeric_limits<qint32>::max())
        platform::RaiseVb(platform::err::Overflow);
    return qint32(total);
}

bool CopyFolderTree(const QString& source, const QString& target, bool recurse)
{
    // Only "*" makes source a pattern: "C:\A\*.TXT" stands for the files "*.TXT" of "C:\A", while
    // a text without "*" is taken as a folder.
    const bool isPattern = source.contains(QLatin1Char('*'));
    const QString sourceFolder = isPattern ? platform::WithoutTrailingBackslash(platform::FolderOfPath(source))
                                           : platform::WithoutTrailingBackslash(source);
    const QString pattern = isPattern ? platform::FileNameOfPath(source) : QStringLiteral("*");
    QString native;
    // An error raised while mapping the path is answered with false, like a folder that is not
    // there.
    try {
        native = platform::MapPath(platform::WithTrailingBackslash(sourceFolder));
    } catch (const platform::Error&) {
        return false;
    }
    if (!QFileInfo(native).isDir())
        return false;
    // The entries are fixed before the first copy, so files the copy itself creates in this folder
    // are not picked up.
    const std::vector<FolderEntry> entries = MatchingFolderEntries(native, pattern);
    const QString targetBase = platform::WithTrailingBackslash(target);
    const QString sourceBase = platform::WithTrailingBackslash(sourceFolder);
    bool allCopied = true;
    bool targetMade = false;
    for (const FolderEntry& entry : entries) {
        if (entry.isFolder)
            continue;
        // The target is made at the first file met, so a source folder without files makes none
        // here; for a sub-folder, the calling level has already made it.
        if (!targetMade) {
            MakeDirPath(targetBase);
            targetMade = true;
        }
        try {
            // A read-only file already at the target is kept as it is and does not count as a
            // failure.
            if (IsReadOnlyFile(targetBase + entry.name))
                continue;
            CopyFileWhole(sourceBase + entry.name, targetBase + entry.name);
        } catch (const platform::Error&) {
            // One file that fails turns the answer to false, but the remaining files are still
            // tried.
            allCopied = false;
        }
    }
    // A pattern copies the files of one folder only, even when recurse is true.
    if (isPattern || !recurse)
        return allCopied;
    for (const FolderEntry& entry : entries) {
        if (!entry.isFolder)
            continue;
        MakeDirPath(targetBase + entry.name);
        // The call stands before allCopied so that it runs even after a failure. With the operands
        // swapped, the first failure would leave the later sub-folders uncopied.
        allCopied = CopyFolderTree(sourceBase + entry.name, targetBase + entry.name, true) && allCopied;
    }
    return allCopied;
}

} // namespace kvb
