#include "core/files/zip/ziparchive.h"

#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/vb/variant/error.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <cstdio>
#include <memory>
#include <zip.h>

namespace kvb {

namespace {

struct ZiparchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZiparchiveHandle = std::unique_ptr<zip_t, ZiparchiveDiscard>;

QString ziparchiveReason(const QString& nativeArchive, int code)
{
    const QString archive = platform::ToWindowsPath(nativeArchive);
    switch (code) {
    case ZIP_ER_NOZIP:
    case ZIP_ER_INCONS:
        return QStringLiteral("Le fichier %1 n'est pas une archive zip valide.").arg(archive);
    case ZIP_ER_CRC:
        return QStringLiteral("L'archive %1 est endommagée.").arg(archive);
    case ZIP_ER_NOENT:
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
        return QStringLiteral("L'archive %1 ne peut pas être lue.").arg(archive);
    case ZIP_ER_WRITE:
    case ZIP_ER_TMPOPEN:
    case ZIP_ER_RENAME:
    case ZIP_ER_CLOSE:
        return QStringLiteral("L'archive %1 ne peut pas être écrite.").arg(archive);
    default: {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        const QString text = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        return QStringLiteral("Erreur sur l'archive %1 (%2).").arg(archive, text);
    }
    }
}

QString ziparchiveReason(const QString& nativeArchive, zip_error_t* error)
{
    return ziparchiveReason(nativeArchive, zip_error_code_zip(error));
}

ZiparchiveHandle ziparchiveOpen(const QString& nativeArchive, int flags, QString& reason)
{
    int code = ZIP_ER_OK;
    zip_t* archive = zip_open(QFile::encodeName(nativeArchive).constData(), flags, &code);
    if (!archive)
        reason = ziparchiveReason(nativeArchive, code);
    return ZiparchiveHandle(archive);
}

// Entries written on Windows may separate folders with "\".
QString ziparchiveEntryName(zip_t* archive, zip_uint64_t index)
{
    const char* name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
    return name ? QString::fromUtf8(name).replace(QLatin1Char('\\'), QLatin1Char('/')) : QString();
}

// An extracted file keeps the date it was stored with, as Windows' unzip does: the installer
// compares program dates.
void ziparchiveKeepDate(zip_t* archive, zip_uint64_t index, const QString& nativeTarget)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_MTIME))
        return;
    QFile file(nativeTarget);
    if (file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        file.setFileTime(QDateTime::fromSecsSinceEpoch(qint64(stat.mtime)), QFileDevice::FileModificationTime);
}

QString ziparchiveWriteEntry(zip_t* archive, zip_uint64_t index, const QString& nativeArchive,
                             const QString& nativeTarget)
{
    QDir().mkpath(QFileInfo(nativeTarget).absolutePath());
    QSaveFile out(nativeTarget);
    if (!out.open(QIODevice::WriteOnly))
        return QStringLiteral("Le fichier %1 ne peut pas être écrit.").arg(platform::ToWindowsPath(nativeTarget));
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return ziparchiveReason(nativeArchive, ZIP_ER_INCONS);
    zip_file_t* entry = zip_fopen_index(archive, index, 0);
    if (!entry)
        return ziparchiveReason(nativeArchive, zip_get_error(archive));
    char buffer[65536];
    zip_int64_t read = 0;
    zip_uint64_t total = 0;
    bool written = true;
    // An entry never writes more than the size it declares, which the checks before extracting
    // have weighed.
    while (written && total <= stat.size && (read = zip_fread(entry, buffer, sizeof buffer)) > 0) {
        total += zip_uint64_t(read);
        written = total <= stat.size && out.write(buffer, read) == read;
    }
    QString reason;
    if (read < 0)
        reason = ziparchiveReason(nativeArchive, zip_file_get_error(entry));
    else if (total > stat.size)
        reason = ziparchiveReason(nativeArchive, ZIP_ER_INCONS);
    zip_fclose(entry);
    if (reason.isEmpty() && (!written || !out.commit()))
        reason = QStringLiteral("Le fichier %1 ne peut pas être écrit.").arg(platform::ToWindowsPath(nativeTarget));
    if (reason.isEmpty())
        ziparchiveKeepDate(archive, index, nativeTarget);
    return reason;
}

// A fresh folder for an extraction: beside the folder it is for (on the same disk, so that its
// files are moved, not copied), or inside it where its parent cannot be written; removed with
// whatever it still holds when given up. Made as any folder is, so that the folder it may become
// is shared as the others are.
class ZiparchiveStaging {
public:
    explicit ZiparchiveStaging(const QString& nativeFolder)
    {
        const QFileInfo folder(QDir::cleanPath(nativeFolder));
        for (const QString& place : {folder.absolutePath(), folder.absoluteFilePath()}) {
            QDir().mkpath(place);
            for (int attempt = 0; attempt < 100 && path_.isEmpty(); ++attempt) {
                const QString candidate = place + QStringLiteral("/.") + folder.fileName() + QStringLiteral("-extraction-%1-%2")
                                                                                              .arg(QCoreApplication::applicationPid())
                                                                                              .arg(QRandomGenerator::global()->generate());
                if (QDir().mkdir(candidate))
                    path_ = candidate;
            }
            if (!path_.isEmpty())
                return;
        }
    }
    ~ZiparchiveStaging()
    {
        if (!path_.isEmpty())
            QDir(path_).removeRecursively();
    }
    ZiparchiveStaging(const ZiparchiveStaging&) = delete;
    ZiparchiveStaging& operator=(const ZiparchiveStaging&) = delete;

    const QString& path() const { return path_; }

private:
    QString path_;
};

// Puts what staging holds into folder, sub-folders merged, a file of the same name replaced; the
// folder taken whole when it is not there yet.
QString ziparchiveMoveInto(const QString& staging, const QString& folder)
{
    const QDir target(folder);
    if (!target.exists() || target.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        QDir().rmdir(folder);
        if (::rename(QFile::encodeName(staging).constData(), QFile::encodeName(folder).constData()) == 0)
            return QString();
        QDir().mkpath(folder);
    }
    // Listed whole before anything moves: a listing does not survive its own folder changing.
    QStringList files;
    QDirIterator entries(staging, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (entries.hasNext())
        files << entries.next();
    for (const QString& from : std::as_const(files)) {
        const QString to = target.filePath(QDir(staging).relativeFilePath(from));
        if (QDir().mkpath(QFileInfo(to).absolutePath())
            && ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
            continue;
        return QStringLiteral("Le fichier %1 ne peut pas être écrit.").arg(platform::ToWindowsPath(to));
    }
    // Folders stored empty.
    QDirIterator folders(staging, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (folders.hasNext())
        QDir().mkpath(target.filePath(QDir(staging).relativeFilePath(folders.next())));
    return QString();
}

} // namespace

std::optional<qint64> ZipEntryCount(const QString& nativeArchive)
{
    QString reason;
    const ZiparchiveHandle archive = ziparchiveOpen(nativeArchive, ZIP_RDONLY, reason);
    if (!archive)
        return std::nullopt;
    return zip_get_num_entries(archive.get(), 0);
}

std::optional<QStringList> ZipEntryNames(const QString& nativeArchive)
{
    QString reason;
    const ZiparchiveHandle archive = ziparchiveOpen(nativeArchive, ZIP_RDONLY, reason);
    if (!archive)
        return std::nullopt;
    QStringList names;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        if (const char* name = zip_get_name(archive.get(), zip_uint64_t(i), 0))
            names.append(QString::fromUtf8(name));
    }
    return names;
}

QString AddNamedFilesToZip(const QString& nativeArchive, const QList<ZipEntrySource>& files, bool fast)
{
    QString reason;
    ZiparchiveHandle archive = ziparchiveOpen(nativeArchive, ZIP_CREATE, reason);
    if (!archive)
        return reason;
    QSet<QString> names;
    for (const ZipEntrySource& file : files) {
        // Two files whose names differ only by case would end as one entry, the other lost.
        if (names.contains(file.entryName.toUpper()))
            return QStringLiteral("Deux fichiers à archiver portent le nom %1.").arg(file.entryName);
        names.insert(file.entryName.toUpper());
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_file_create(QFile::encodeName(file.nativeFile).constData(), 0, -1, &error);
        if (!source) {
            zip_error_fini(&error);
            return QStringLiteral("Le fichier %1 ne peut pas être lu.").arg(platform::ToWindowsPath(file.nativeFile));
        }
        zip_error_fini(&error);
        const QByteArray name = file.entryName.toUtf8();
        const zip_int64_t existing = zip_name_locate(archive.get(), name.constData(), ZIP_FL_NOCASE | ZIP_FL_ENC_GUESS);
        zip_int64_t index = existing;
        const bool added = existing >= 0 ? zip_file_replace(archive.get(), zip_uint64_t(existing), source, 0) == 0
                                         : (index = zip_file_add(archive.get(), name.constData(), source, ZIP_FL_ENC_UTF_8)) >= 0;
        if (!added) {
            zip_source_free(source);
            return ziparchiveReason(nativeArchive, zip_get_error(archive.get()));
        }
        if (fast)
            zip_set_file_compression(archive.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
    }
    // The library writes a temporary file beside the archive and renames it over the old one.
    if (zip_close(archive.get()) != 0)
        return ziparchiveReason(nativeArchive, zip_get_error(archive.get()));
    archive.release();
    return QString();
}

QString RemoveFromZip(const QString& nativeArchive, const QStringList& entryNames)
{
    QString reason;
    ZiparchiveHandle archive = ziparchiveOpen(nativeArchive, 0, reason);
    if (!archive)
        return reason;
    for (const QString& entryName : entryNames) {
        const zip_int64_t index =
            zip_name_locate(archive.get(), entryName.toUtf8().constData(), ZIP_FL_NOCASE | ZIP_FL_ENC_GUESS);
        if (index >= 0 && zip_delete(archive.get(), zip_uint64_t(index)) != 0)
            return ziparchiveReason(nativeArchive, zip_get_error(archive.get()));
    }
    if (zip_close(archive.get()) != 0)
        return ziparchiveReason(nativeArchive, zip_get_error(archive.get()));
    archive.release();
    return QString();
}

QString AddFilesToZip(const QString& nativeArchive, const QStringList& nativeFiles)
{
    QList<ZipEntrySource> files;
    for (const QString& file : nativeFiles)
        files.append({file, QFileInfo(file).fileName()});
    return AddNamedFilesToZip(nativeArchive, files);
}

QString ExtractFromZip(const QString& nativeArchive, const QString& nativeFolder, const QString& fileName)
{
    QString reason;
    const ZiparchiveHandle archive = ziparchiveOpen(nativeArchive, ZIP_RDONLY, reason);
    if (!archive)
        return reason;
    const ZiparchiveStaging staging(nativeFolder);
    if (staging.path().isEmpty())
        return QStringLiteral("Le dossier %1 ne peut pas être écrit.").arg(platform::ToWindowsPath(nativeFolder));
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const QString name = ziparchiveEntryName(archive.get(), zip_uint64_t(index));
        const bool isFolder = name.endsWith(QLatin1Char('/'));
        QString relative = name;
        if (!fileName.isEmpty()) {
            if (isFolder || platform::FileNameOfPath(name).compare(fileName, Qt::CaseInsensitive) != 0)
                continue;
            relative = platform::FileNameOfPath(name);
        }
        QString target;
        try {
            target = platform::MapPathInside(relative, staging.path());
        } catch (const platform::Error&) {
            return QStringLiteral("L'archive %1 contient un nom de fichier refusé : %2")
                .arg(platform::ToWindowsPath(nativeArchive), name);
        }
        if (isFolder) {
            QDir().mkpath(target);
            continue;
        }
        reason = ziparchiveWriteEntry(archive.get(), zip_uint64_t(index), nativeArchive, target);
        if (!reason.isEmpty())
            return reason;
    }
    // Every entry is whole: only now does anything reach the folder.
    return ziparchiveMoveInto(staging.path(), nativeFolder);
}

} // namespace kvb
