/*
 * Refuses a zip archive by reading the same file twice. The first reading walks the central
 * directory by hand, because libzip hands out names as C strings, where a NUL would hide the rest
 * of the name. The second opens the archive with libzip and looks at names and declared sizes. The
 * helpers run in a chain: end record, place of the directory, raw names. The first refusal met is
 * the one returned, and nothing is written.
 */
#include "core/files/zip/zipentrycheck.h"

#include "platform/os/paths/paths.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QtEndian>
#include <optional>
#include <zip.h>

namespace kvb {

namespace {

constexpr quint32 centralHeader = 0x02014b50;
constexpr quint32 endOfDirectory = 0x06054b50;
constexpr quint32 zip64Locator = 0x07064b50;
constexpr quint32 zip64End = 0x06064b50;
constexpr qint64 endRecordSize = 22;
// The comment's length is a 16-bit field, so the end record starts at most 22 + 65535 = 65557
// bytes before the end of the file.
constexpr qint64 largestComment = 0xFFFF;

// Does not check bounds: the caller makes sure that the whole of T lies within bytes. The address
// need not be aligned.
template <typename T> T zipentrycheckRead(const QByteArray& bytes, qint64 at)
{
    return qFromLittleEndian<T>(bytes.constData() + at);
}

// Where the central directory starts and how long it is, from the end record (or the zip64 one).
std::optional<std::pair<qint64, qint64>> zipentrycheckDirectory(QFile& file)
{
    const qint64 tailSize = std::min(file.size(), endRecordSize + largestComment);
    if (tailSize < endRecordSize || !file.seek(file.size() - tailSize))
        return std::nullopt;
    const QByteArray tail = file.read(tailSize);
    // Searches backwards from the last place where a whole record fits; in an archive without a
    // comment the first step already finds it.
    for (qint64 at = tail.size() - endRecordSize; at >= 0; --at) {
        if (zipentrycheckRead<quint32>(tail, at) != endOfDirectory)
            continue;
        qint64 size = zipentrycheckRead<quint32>(tail, at + 12);
        qint64 offset = zipentrycheckRead<quint32>(tail, at + 16);
        // The zip64 locator is the 20 bytes just before the end record. at counts from the start
        // of tail, so it is first turned into a file position: with 100000 bytes and at = 65535,
        // the record is at 99978 and the locator at 99958.
        const qint64 locator = file.size() - tailSize + at - 20;
        // 0xFFFFFFFF in a 32-bit field means that the real value is in the zip64 record. If the
        // locator or that record does not match, the 32-bit values stay and face the bounds test
        // below.
        if ((size == 0xFFFFFFFF || offset == 0xFFFFFFFF) && locator >= 0 && file.seek(locator)) {
            const QByteArray found = file.read(20);
            if (found.size() == 20 && zipentrycheckRead<quint32>(found, 0) == zip64Locator
                && file.seek(qint64(zipentrycheckRead<quint64>(found, 8)))) {
                const QByteArray end = file.read(56);
                if (end.size() == 56 && zipentrycheckRead<quint32>(end, 0) == zip64End) {
                    size = qint64(zipentrycheckRead<quint64>(end, 40));
                    offset = qint64(zipentrycheckRead<quint64>(end, 48));
                }
            }
        }
        // A 64-bit value beyond the range of qint64 turns negative in the cast and is refused
        // here.
        if (offset < 0 || size < 0 || offset + size > file.size())
            return std::nullopt;
        return std::make_pair(offset, size);
    }
    return std::nullopt;
}

// The entries' names as the central directory stores them, bytes and all; nothing when it cannot
// be read.
std::optional<QList<QByteArray>> zipentrycheckRawNames(const QString& nativeArchive)
{
    QFile file(nativeArchive);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto directory = zipentrycheckDirectory(file);
    if (!directory || !file.seek(directory->first))
        return std::nullopt;
    const QByteArray bytes = file.read(directory->second);
    QList<QByteArray> names;
    // 46 is the fixed part of a header; the loop ends when less than that remains, so an empty
    // directory gives an empty list, not a failure.
    for (qint64 at = 0; at + 46 <= bytes.size();) {
        if (zipentrycheckRead<quint32>(bytes, at) != centralHeader)
            return std::nullopt;
        const qint64 nameSize = zipentrycheckRead<quint16>(bytes, at + 28);
        // The name, the extra field and the comment follow the fixed part, in lengths given at 28,
        // 30 and 32: an 8-byte name with neither of the others puts the next header at at + 54.
        const qint64 next = at + 46 + nameSize + zipentrycheckRead<quint16>(bytes, at + 30) + zipentrycheckRead<quint16>(bytes, at + 32);
        if (next > bytes.size())
            return std::nullopt;
        names.append(bytes.mid(at + 46, nameSize));
        at = next;
    }
    return names;
}

bool zipentrycheckControl(const QByteArray& name)
{
    // Without the cast, where char is signed, the bytes of accented letters would be negative and
    // count as control characters.
    return std::any_of(name.cbegin(), name.cend(), [](char c) { return uchar(c) < 0x20 || uchar(c) == 0x7F; });
}

QString zipentrycheckShown(const QByteArray& name)
{
    // Works byte by byte, since the name's encoding is unknown here: a line feed shows as \x0a,
    // and a UTF-8 accented letter as two characters.
    QString shown;
    for (const char c : name)
        shown += uchar(c) < 0x20 || uchar(c) == 0x7F ? QStringLiteral("\\x%1").arg(uchar(c), 2, 16, QLatin1Char('0')) : QString(QChar(uchar(c)));
    return shown;
}

} // namespace

QString CheckZipEntries(const QString& nativeArchive, qint64 largestUncompressed)
{
    const QString archiveName = platform::ToWindowsPath(nativeArchive);
    const std::optional<QList<QByteArray>> raw = zipentrycheckRawNames(nativeArchive);
    if (!raw)
        return QStringLiteral("Le fichier %1 n'est pas une archive zip valide.").arg(archiveName);
    for (const QByteArray& name : *raw) {
        if (zipentrycheckControl(name))
            return QStringLiteral("L'archive %1 contient un nom de fichier refusé (caractère de contrôle) : %2")
                .arg(archiveName, zipentrycheckShown(name));
    }
    int code = ZIP_ER_OK;
    zip_t* archive = zip_open(QFile::encodeName(nativeArchive).constData(), ZIP_RDONLY, &code);
    if (!archive)
        return QStringLiteral("Le fichier %1 n'est pas une archive zip valide.").arg(archiveName);
    QString refusal;
    QHash<QString, QString> seen; // case-folded name → name as stored
    qint64 total = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < count && refusal.isEmpty(); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // ENC_GUESS makes libzip return the name converted to UTF-8, which fromUtf8 below relies
        // on.
        if (zip_stat_index(archive, zip_uint64_t(index), ZIP_FL_ENC_GUESS, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)
            || !(stat.valid & ZIP_STAT_SIZE)) {
            refusal = QStringLiteral("L'archive %1 est endommagée.").arg(archiveName);
            break;
        }
        // Both separators count as one, so "A\B.TXT" and "a/b.txt" fold to the same key and are
        // refused as a pair.
        const QString name = QString::fromUtf8(stat.name).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString folded = name.toCaseFolded();
        const auto other = seen.constFind(folded);
        if (other != seen.cend())
            refusal = QStringLiteral("L'archive %1 contient deux fichiers dont les noms ne diffèrent que par la casse : %2 et %3")
                          .arg(archiveName, *other, name);
        seen.insert(folded, name);
        // Each size is capped at one byte over the bound, enough to exceed it alone, so that a
        // huge declared size cannot overflow the sum. With a bound of 100, sizes 60 and 5000 give
        // 60 + 101 = 161: refused.
        total += qint64(std::min<zip_uint64_t>(stat.size, zip_uint64_t(largestUncompressed) + 1));
        if (refusal.isEmpty() && total > largestUncompressed)
            refusal = QStringLiteral("L'archive %1 occuperait plus de %2 Mo une fois décompressée : elle est refusée.")
                          .arg(archiveName)
                          .arg(largestUncompressed / (1024 * 1024));
    }
    // Closes the archive without writing to it. The loop leaves by break or by its condition, not
    // by return, so that this line is reached.
    zip_discard(archive);
    return refusal;
}

} // namespace kvb
