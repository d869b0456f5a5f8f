/*
 * Walks the free list of an SQLite file from the trunk page its header names until a next-page
 * number of zero, reading the bytes with QFile and not through SQLite. The first page number out
 * of range or met twice ends the walk with a message, and so does a total that differs from the
 * header's count.
 */
#include "platform/db/files/freelist.h"

#include <QFile>
#include <QSet>
#include <QtEndian>

namespace platform::db {

namespace {

quint32 freelistNumber(const QByteArray& bytes, qsizetype at)
{
    // The caller makes sure that four bytes exist from this offset on.
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

} // namespace

QString FreelistDamage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("le fichier ne peut pas être lu");
    // The file's header: page size at 16 (1 for 65,536), bytes reserved at the end of each page at
    // 20, the first trunk page of the free list at 32 and the free pages' count at 36.
    const QByteArray header = file.read(100);
    if (header.size() < 100)
        return QStringLiteral("l'en-tête du fichier est incomplet");
    const qint64 pageSize = qFromBigEndian<quint16>(header.constData() + 16) == 1 ? 65536 : qFromBigEndian<quint16>(header.constData() + 16);
    // A power of two shares no bit with the number below it: 4096 & 4095 is 0, but 1000 & 999 is
    // 992 and is refused.
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return QStringLiteral("l'en-tête du fichier porte une taille de page illisible");
    const qint64 usable = pageSize - quint8(header[20]);
    const qint64 pages = file.size() / pageSize;
    const quint32 announced = freelistNumber(header, 36);
    const auto fault = [](quint32 page) { return QStringLiteral("la liste des pages libres est incohérente (page %1)").arg(page); };
    QSet<quint32> seen;
    quint32 counted = 0;
    for (quint32 trunk = freelistNumber(header, 32); trunk != 0;) {
        // Page 1 holds the header, so it cannot be free. The pages seen stop a list that loops,
        // and the count stops one longer than announced.
        if (trunk < 2 || trunk > pages || seen.contains(trunk) || counted >= announced)
            return fault(trunk);
        seen.insert(trunk);
        ++counted;
        // Pages are numbered from 1: with pages of 4,096 bytes, page 3 starts at byte 8,192.
        if (!file.seek((qint64(trunk) - 1) * pageSize))
            return fault(trunk);
        const QByteArray page = file.read(pageSize);
        if (page.size() != pageSize)
            return fault(trunk);
        const quint32 leaves = freelistNumber(page, 4);
        // Two four-byte numbers come before the leaves, so 4,096 usable bytes hold at most 1,022
        // of them. This also keeps the reads below inside the page.
        if (leaves > quint32(usable / 4 - 2) || counted + leaves > announced)
            return fault(trunk);
        for (quint32 i = 0; i < leaves; ++i) {
            const quint32 leaf = freelistNumber(page, 8 + 4 * qsizetype(i));
            if (leaf < 2 || leaf > pages || seen.contains(leaf))
                return fault(leaf);
            seen.insert(leaf);
        }
        counted += leaves;
        trunk = freelistNumber(page, 0);
    }
    return counted == announced ? QString() : QStringLiteral("la liste des pages libres ne compte pas les %1 pages annoncées").arg(announced);
}

} // namespace platform::db
