/*
 * Turns print job headers and records into their stored bytes and back. Encoding is done by free
 * functions without shared state, while decoding goes through PrintJobDecoder, whose only moving
 * state is the device position. That position alone decides what the next bytes mean, so a caller
 * reads the header first and then the pages in file order, unless it seeks the device to a known
 * page start itself. Sizes are compared with the bytes left before they are used, and a mismatch
 * ends in raiseDamaged.
 */
#include "print/job/format/printjobformat.h"

#include "platform/os/encodings/windows1252.h"
#include "platform/vb/variant/error.h"

#include <QBuffer>
#include <QtEndian>

#include <algorithm>

namespace kvb {

namespace {

// Also the first length that no longer fits the short form, so a stored 16-bit 0xFFFF is never a
// plain length.
constexpr quint16 jobformatLongMark = 0xFFFF;
// Kind, the four values and the three parameters, without the text field.
constexpr qint64 jobformatRecordNumbers = 2 + 4 * 4 + 3 * 4;

// Must pick the same form as the encoders: 65,534 bytes take 2 + 65,534 in the file, 65,535 bytes
// take 2 + 4 + 65,535.
qint64 jobformatStringSize(qint64 bytes)
{
    return bytes < jobformatLongMark ? 2 + bytes : 2 + 4 + bytes;
}

// T sets how many bytes are written, so callers name it rather than let it follow from the
// argument.
template <typename T>
void jobformatPut(QByteArray& out, T value)
{
    const T le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// Writes the value at at and returns the place after it: records are written into bytes sized
// beforehand, without growing them number by number.
template <typename T>
char* jobformatStore(char* at, T value)
{
    qToLittleEndian(value, at);
    return at + sizeof value;
}

void jobformatPutString(QByteArray& out, QByteArrayView bytes)
{
    if (bytes.size() < jobformatLongMark) {
        jobformatPut<quint16>(out, quint16(bytes.size()));
    } else {
        jobformatPut<quint16>(out, jobformatLongMark);
        jobformatPut<quint32>(out, quint32(bytes.size()));
    }
    out.append(bytes.data(), bytes.size());
}

} // namespace

// An empty text still costs its 2-byte length, so the smallest record is 30 + 2 = 32 bytes.
qint64 PrintJobRecordSize(const PrintJobRecord& record)
{
    return jobformatRecordNumbers + jobformatStringSize(record.Text.size());
}

QByteArray EncodePrintJobHeader(const PrintJobHeader& header)
{
    QByteArray out;
    jobformatPutString(out, platform::EncodeWindows1252(header.PrinterName));
    jobformatPutString(out, platform::EncodeWindows1252(header.Title));
    jobformatPut<qint16>(out, header.PageCount);
    return out;
}

QByteArray EncodePrintJobRecord(const PrintJobRecord& record)
{
    // Even in the long form a record adds only 30 + 6 = 36 bytes to its text, so at this limit its
    // size still fits a signed 32-bit page length.
    if (record.Text.size() > PrintJobMaxStringBytes)
        platform::Raise(platform::err::Overflow,
                        QStringLiteral("L'élément à imprimer est trop volumineux (%1 octets) : il n'a pas été "
                                       "ajouté à l'impression.")
                            .arg(record.Text.size()));
    // The buffer starts uninitialized: the stores below must fill exactly PrintJobRecordSize
    // bytes, in the order readRecord takes them.
    QByteArray out(PrintJobRecordSize(record), Qt::Uninitialized);
    char* at = out.data();
    at = jobformatStore<qint16>(at, record.Kind);
    at = jobformatStore<qint32>(at, record.Left);
    at = jobformatStore<qint32>(at, record.Top);
    at = jobformatStore<qint32>(at, record.Right);
    at = jobformatStore<qint32>(at, record.Bottom);
    const qint64 length = record.Text.size();
    if (length < jobformatLongMark) {
        at = jobformatStore<quint16>(at, quint16(length));
    } else {
        at = jobformatStore<quint16>(at, jobformatLongMark);
        at = jobformatStore<quint32>(at, quint32(length));
    }
    if (length > 0)
        at = std::copy_n(record.Text.constData(), length, at);
    at = jobformatStore<qint32>(at, record.Param1);
    at = jobformatStore<qint32>(at, record.Param2);
    jobformatStore<qint32>(at, record.Param3);
    return out;
}

PrintJobDecoder::PrintJobDecoder(QIODevice& device, QString path)
    : device_(device), path_(std::move(path)), size_(device.size())
{
}

void PrintJobDecoder::raiseDamaged(const QString& detail) const
{
    platform::Raise(PrintJobDamagedError,
                    QStringLiteral("Le fichier d'impression \"%1\" est endommagé ou incomplet : %2.")
                        .arg(path_, detail));
}

QByteArray PrintJobDecoder::take(qint64 count, const char* where)
{
    // Checked before reading, so that a damaged length never makes a huge allocation.
    if (count < 0 || count > rest())
        raiseDamaged(QStringLiteral("le fichier s'arrête au milieu %1").arg(QString::fromUtf8(where)));
    // The device may still deliver less than its size promised; the integer readers decode the
    // result unchecked, so a short one must not be returned.
    const QByteArray bytes = device_.read(count);
    if (bytes.size() != count)
        raiseDamaged(QStringLiteral("lecture impossible %1").arg(QString::fromUtf8(where)));
    return bytes;
}

qint16 PrintJobDecoder::takeInt16(const char* where)
{
    return qFromLittleEndian<qint16>(take(2, where).constData());
}

qint32 PrintJobDecoder::takeInt32(const char* where)
{
    return qFromLittleEndian<qint32>(take(4, where).constData());
}

QByteArray PrintJobDecoder::takeString(qint64 available, const char* where)
{
    // Read as unsigned: 40,000 would otherwise come out negative, and 0xFFFF as -1 would never
    // match the mark.
    qint64 length = quint16(takeInt16(where));
    qint64 lengthBytes = 2;
    if (length == jobformatLongMark) {
        length = quint32(takeInt32(where));
        lengthBytes += 4;
    }
    // available counts the length field too. With 20 bytes available, a short-form text may have
    // at most 18, which keeps it from swallowing the parameters stored after it.
    if (length > available - lengthBytes)
        raiseDamaged(QStringLiteral("un texte %1 dépasse la place qui lui reste").arg(QString::fromUtf8(where)));
    return take(length, where);
}

PrintJobHeader PrintJobDecoder::readHeader()
{
    PrintJobHeader header;
    // rest() is evaluated before the length field is read, as takeString expects.
    header.PrinterName = platform::DecodeWindows1252(takeString(rest(), "de l'en-tête"));
    header.Title = platform::DecodeWindows1252(takeString(rest(), "de l'en-tête"));
    header.PageCount = takeInt16("de l'en-tête");
    if (header.PageCount < 0)
        raiseDamaged(QStringLiteral("le nombre de pages est négatif"));
    return header;
}

qint32 PrintJobDecoder::readPageLength()
{
    const qint32 length = takeInt32("de la longueur d'une page");
    if (length < 0 || length > rest())
        raiseDamaged(QStringLiteral("une page dépasse la fin du fichier"));
    return length;
}

PrintJobRecord PrintJobDecoder::readRecord(qint64 available)
{
    available = std::min(available, rest());
    // Guarantees room for the fixed numbers and a 2-byte text length. At exactly 32 bytes
    // takeString is given 32 - 18 - 12 = 2, so only an empty text passes.
    if (available < jobformatRecordNumbers + 2)
        raiseDamaged(QStringLiteral("un enregistrement dépasse la fin de sa page"));
    const char* where = "d'un enregistrement";
    PrintJobRecord record;
    record.Kind = takeInt16(where);
    record.Left = takeInt32(where);
    record.Top = takeInt32(where);
    record.Right = takeInt32(where);
    record.Bottom = takeInt32(where);
    // What the text may take: the rest of the page less the three parameters after it.
    record.Text = takeString(available - (2 + 4 * 4) - 3 * 4, where);
    record.Param1 = takeInt32(where);
    record.Param2 = takeInt32(where);
    record.Param3 = takeInt32(where);
    return record;
}

void PrintJobDecoder::skipPages(int count)
{
    for (int i = 0; i < count; ++i) {
        const qint32 length = readPageLength();
        // pos() already lies behind the 4-byte length here, so adding the length lands on the next
        // page's length.
        if (!device_.seek(device_.pos() + length))
            raiseDamaged(QStringLiteral("une page dépasse la fin du fichier"));
    }
}

QList<PrintJobRecord> PrintJobDecoder::readPage()
{
    // The page is read in one piece, then its records are taken from memory.
    QByteArray bytes = take(readPageLength(), "d'une page");
    // The buffer refers to bytes without copying them, so bytes must stay alive and unchanged
    // while the page is decoded.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    PrintJobDecoder page(buffer, path_);
    QList<PrintJobRecord> records;
    // The inner decoder's size is the page's, so rest() counts down to the page end and no record
    // can reach into the next page. Each pass consumes at least 32 bytes; 1 to 31 left over raise,
    // and a page of length 0 gives an empty list.
    while (page.rest() > 0)
        records.append(page.readRecord(page.rest()));
    return records;
}

} // namespace kvb
