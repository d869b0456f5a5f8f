#include "shell/backup/backuparchive.h"

#include "core/files/operations/dirpath.h"
#include "core/files/folders/folderentries.h"
#include "platform/os/paths/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <memory>
#include <zip.h>

namespace kvb {

namespace {

struct BackuparchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using BackuparchiveHandle = std::unique_ptr<zip_t, BackuparchiveDiscard>;

// The entry name of a file: its Windows path without the drive's colon ("C/Compta/KVB.MDB").
QString backuparchiveEntryName(const QString& nativeFile)
{
    QString name = platform::ToWindowsPath(nativeFile);
    name.remove(QLatin1Char(':'));
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    return name;
}

void backuparchiveAddTree(const QString& nativeFolder, QStringList& files)
{
    QDirIterator walk(nativeFolder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files << walk.next();
}

// The native files a list names, each once, in list order.
QStringList backuparchiveFiles(const QStringList& list)
{
    QStringList files;
    for (const QString& entry : list) {
        const qsizetype cut = entry.lastIndexOf(QLatin1Char('\\')) + 1;
        const QString folder = platform::MapPath(entry.left(cut));
        const QString pattern = entry.mid(cut).isEmpty() ? QStringLiteral("*.*") : entry.mid(cut);
        for (const FolderEntry& found : MatchingFolderEntries(folder, pattern)) {
            const QString path = QDir(folder).filePath(found.name);
            if (found.isFolder)
                backuparchiveAddTree(path, files);
            else
                files << path;
        }
    }
    files.removeDuplicates();
    // A database's journal is archived only with its database: restored alone, beside another
    // file of that name, the engine would play it back into a database it does not belong to.
    const QString journal = QStringLiteral("-journal");
    const QSet<QString> listed(files.begin(), files.end());
    files.removeIf([&listed, &journal](const QString& file) {
        return file.endsWith(journal, Qt::CaseInsensitive) && !listed.contains(file.chopped(journal.size()));
    });
    return files;
}

QString backuparchiveZipReason(zip_error_t* error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

// Writes the archive; libzip writes it beside its name and renames it only once complete.
QString backuparchiveWrite(const QString& nativeArchive, const QStringList& files)
{
    int code = ZIP_ER_OK;
    BackuparchiveHandle archive(zip_open(QFile::encodeName(nativeArchive).constData(), ZIP_CREATE | ZIP_EXCL, &code));
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString reason = backuparchiveZipReason(&error);
        zip_error_fini(&error);
        return reason;
    }
    for (const QString& file : files) {
        zip_source_t* source = zip_source_file(archive.get(), QFile::encodeName(file).constData(), 0, -1);
        if (!source)
            return platform::ToWindowsPath(file) + QStringLiteral(" : ") + backuparchiveZipReason(zip_get_error(archive.get()));
        if (zip_file_add(archive.get(), backuparchiveEntryName(file).toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            return platform::ToWindowsPath(file) + QStringLiteral(" : ") + backuparchiveZipReason(zip_get_error(archive.get()));
        }
    }
    if (zip_close(archive.get()) != 0)
        return backuparchiveZipReason(zip_get_error(archive.get()));
    archive.release();
    return QString();
}

void backuparchiveRotate(const QString& kind)
{
    const QString folder = platform::MapPath(BackupArchiveFolder(kind));
    QStringList names;
    for (const FolderEntry& found : MatchingFolderEntries(folder, QStringLiteral("* - ") + kind + QStringLiteral(".ZIP"))) {
        if (!found.isFolder)
            names << found.name;
    }
    std::sort(names.begin(), names.end(), std::greater<>());
    for (qsizetype index = BackupArchivesKept(kind); index < names.size(); ++index)
        QFile::remove(QDir(folder).filePath(names.at(index))); // one left behind goes at the next backup
}

} // namespace

QString BackupArchiveFolder(const QString& kind)
{
    return QStringLiteral("C:\\TALVO-SAV\\") + kind + QLatin1Char('\\');
}

QString BackupArchiveName(const QString& kind, const QDateTime& when)
{
    return BackupArchiveFolder(kind) + when.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(" - ") + kind
        + QStringLiteral(".ZIP");
}

int BackupArchivesKept(const QString& kind)
{
    return kind == QLatin1String("KVBM") ? 12 : 5;
}

QString MakeBackupArchive(const QString& kind, const QStringList& list, const QDateTime& when)
{
    const QStringList files = backuparchiveFiles(list);
    if (files.isEmpty())
        return QStringLiteral("Aucun des fichiers à sauvegarder n'a été trouvé.");
    MakeDirPath(BackupArchiveFolder(kind));
    const QString reason = backuparchiveWrite(platform::MapPath(BackupArchiveName(kind, when)), files);
    if (!reason.isEmpty())
        return reason;
    backuparchiveRotate(kind);
    return QString();
}

} // namespace kvb
