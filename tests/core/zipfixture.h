// Zip archives made and read straight through the zip library, so that tests of the program's
// archives check them against an independent reader and can hold names the program never writes.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>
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

// How an entry is damaged after the archive is written, as a package spoilt on its way.
enum class ZipDamage {
    BadCrc,    // its checksum no longer that of its data
    LongerData // it says it holds one byte and holds more
};

// The archive's bytes with the entry of this name damaged in both its local and central headers.
inline QByteArray DamageZipEntry(QByteArray bytes, const QString& name, ZipDamage damage)
{
    const QByteArray stored = name.toUtf8();
    // Local headers name the entry from offset 30, central ones from 46; the checksum is at 14 and
    // 16, the uncompressed size at 22 and 24.
    const struct {
        QByteArray signature;
        qsizetype nameAt, crcAt, sizeAt;
    } headers[] = {{QByteArray("PK\x03\x04", 4), 30, 14, 22}, {QByteArray("PK\x01\x02", 4), 46, 16, 24}};
    for (const auto& header : headers) {
        for (qsizetype at = bytes.indexOf(header.signature); at >= 0; at = bytes.indexOf(header.signature, at + 4)) {
            if (bytes.mid(at + header.nameAt, stored.size()) != stored)
                continue;
            if (damage == ZipDamage::BadCrc)
                bytes[at + header.crcAt] = char(bytes[at + header.crcAt] ^ 0x01);
            else
                qToLittleEndian<quint32>(1, bytes.data() + at + header.sizeAt);
        }
    }
    return bytes;
}

// Every file and folder under root with its size, bytes (as a hash) and time, hidden ones too, a
// line each in name order: two snapshots equal mean nothing there was written, added or removed.
inline std::vector<std::string> TreeSnapshot(const QString& root)
{
    std::vector<std::string> tree;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        const QFileInfo info = it.fileInfo();
        QString line = QDir(root).relativeFilePath(entry);
        if (info.isFile()) {
            QFile file(entry);
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            line += QStringLiteral(" | %1 bytes, hash %2, %3")
                        .arg(bytes.size())
                        .arg(qHashBits(bytes.constData(), size_t(bytes.size())))
                        .arg(info.lastModified().toString(Qt::ISODateWithMs));
        } else {
            line += QStringLiteral("/");
        }
        tree.push_back(line.toStdString());
    }
    std::sort(tree.begin(), tree.end());
    return tree;
}

} // namespace kvbtest
