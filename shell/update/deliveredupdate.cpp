/*
 * Hands a delivery found in the download folder over to the installer by moving files. Check tests
 * the method, the installer and the archive's time, moves the delivery into the neighbouring
 * update folder, and places the installer there last. That copy is what PendingInstaller looks for
 * at a later start. Check answers False on every path, whether or not a delivery was handed over.
 */
#include "shell/update/deliveredupdate.h"

#include "core/files/operations/dirpath.h"
#include "core/files/operations/filecopy.h"
#include "core/files/operations/filedelete.h"
#include "core/files/folders/folderentries.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/os/paths/programfolders.h"
#include "platform/vb/variant/error.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kvb {

namespace {

// The delivery is newer than the program, to the minute of the program's stamp.
bool deliveredupdateIsNew(const QString& archive, const QString& programStamp)
{
    // The pattern must stay the one CheckForUpdate writes the stamp with.
    const QDateTime program = QDateTime::fromString(programStamp, QStringLiteral("yyyyMMdd HH:mm"));
    const QDateTime delivered = QFileInfo(archive).lastModified();
    // A stamp that cannot be parsed lets the delivery count as newer.
    return !program.isValid() || delivered.addSecs(-delivered.time().second()) > program;
}

// Moves every file of the delivery into the update folder; False when any could not move.
bool deliveredupdateMove(const QString& downloadFolder, const QString& updateFolder)
{
    bool moved = true;
    for (const FolderEntry& entry : MatchingFolderEntries(platform::MapPath(downloadFolder), QStringLiteral("*.*"))) {
        if (entry.isFolder)
            continue;
        // The source is deleted only after its copy succeeded. A file that fails is noted and the
        // loop goes on, so the other files still move.
        try {
            CopyFileWhole(downloadFolder + entry.name, updateFolder + entry.name);
            KillFile(downloadFolder + entry.name);
        } catch (const platform::Error&) {
            moved = false;
        }
    }
    return moved;
}

} // namespace

// The tests come before the first move, so a missing installer or an archive that is not newer
// leaves the download folder as it was.
bool DeliveredUpdateTool::Check(const QString& method, QString& downloadFolder, QString& programStamp, const QString&)
{
    // Only the main program's updates are delivered so; the declaration component has none.
    if (!method.startsWith(QLatin1String("CheckFTPUpdateWEXKVBMAJ")) || !QFileInfo::exists(installerProgram_))
        return false;
    const QString download = platform::WithTrailingBackslash(downloadFolder);
    const QString archive = platform::MapPath(download + QStringLiteral("Maj.zip"));
    if (!QFileInfo::exists(archive) || !deliveredupdateIsNew(archive, programStamp))
        return false;
    // The update folder sits beside the download folder: "D:\Data-SAV\WEXKVBMAJ\" leads to
    // "D:\Data-SAV\Maj\".
    const QString update = platform::FolderOfPath(platform::WithoutTrailingBackslash(download)) + QStringLiteral("Maj\\");
    MakeDirPath(update);
    if (!deliveredupdateMove(download, update))
        return false;
    // Placed only after a complete move, so that a delivery with files left behind is not given an
    // installer by this call.
    try {
        CopyFileWhole(installerProgram_, update + QStringLiteral("PONTREL.EXE"));
    } catch (const platform::Error&) {
        return false;
    }
    const QString installer = platform::MapPath(update + QStringLiteral("PONTREL.EXE"));
    // The owner's execute rights are added to those the copy has; on Unix-like systems it could
    // not be started without them.
    QFile::setPermissions(installer, QFile::permissions(installer) | QFile::ExeOwner | QFile::ExeUser);
    return false;
}

QString InstallerProgramPath()
{
    return QDir(platform::ProgramFolders::program()).filePath(QStringLiteral("pontrel"));
}

} // namespace kvb
