// Zip archives made and read straight through the zip library, so that tests of the program's
// archives check them against an independent reader and can hold names the program never writes.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>
#include <zip.h>

namespace kvbtest {

// The entry names of an archive, in archive order; empty when it cannot be read.
inline QStringList ZipEntryNames(const QString& nativeArchive)
{
    QStringList names;
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(nativeArchive).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        names << QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS));
    zip_discard(archive);
    return names;
}

// Writes a new archive holding exactly these entries (name, bytes).
inline bool WriteZip(const QString& nativeArchive, const std::vector<std::pair<QString, QByteArray>>& entries)
{
    QFile::remove(nativeArchive);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(nativeArchive).constData(), ZIP_CREATE | ZIP_EXCL, &error);
    if (!archive)
        return false;
    // The library reads the buffers when it writes the archive: keep them alive until then.
    std::vector<QByteArray> buffers;
    buffers.reserve(entries.size());
    for (const auto& [name, bytes] : entries) {
        buffers.push_back(bytes);
        zip_source_t* source = zip_source_buffer(archive, buffers.back().constData(), zip_uint64_t(bytes.size()), 0);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

} // namespace kvbtest
