// The bytes of a job file. Numbers are little-endian; a string is a 16-bit unsigned length and
// its bytes. A string of 65,535 bytes or more (a large letterhead picture) is written as the
// length 0xFFFF followed by a 32-bit unsigned length, then the bytes; every reader of job files
// goes through this file, so the two forms are read alike everywhere.
//
// File: the header, then each page as a 32-bit signed byte count of its records followed by the
// records. Readers raise error 321 with a French text naming the file when the bytes run out or
// contradict themselves (a damaged or truncated job), never read past the page they were given.
#pragma once

#include "print/job/format/printjobrecord.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace kvb {

// The error a damaged job file raises (VB's "Format de fichier incorrect").
inline constexpr int PrintJobDamagedError = 321;

// The largest string a record can carry: the page that holds it must keep its 32-bit length.
inline constexpr qint64 PrintJobMaxStringBytes = 0x7FFFFFFF - 64;

// Bytes a record takes in the file.
qint64 PrintJobRecordSize(const PrintJobRecord& record);

QByteArray EncodePrintJobHeader(const PrintJobHeader& header);
// Raises error 6 with a French text when the text is longer than PrintJobMaxStringBytes.
QByteArray EncodePrintJobRecord(const PrintJobRecord& record);

// Reads one job file from its current position on. The device must be open for reading; its size
// is taken once, when the decoder is made, so the file must not grow while the decoder reads it.
class PrintJobDecoder {
public:
    // path: shown in the messages of a damaged file.
    PrintJobDecoder(QIODevice& device, QString path);

    PrintJobHeader readHeader();
    // The next page's byte count; raises when it is negative or runs past the end of the file.
    qint32 readPageLength();
    // The next record, which must lie within the next `available` bytes (and the file).
    PrintJobRecord readRecord(qint64 available);
    // Skips count pages by their lengths.
    void skipPages(int count);
    // The records of the page that starts at the current position (its length first).
    QList<PrintJobRecord> readPage();

    [[noreturn]] void raiseDamaged(const QString& detail) const;

private:
    // where: the part being read, for the message ("d'un enregistrement").
    QByteArray take(qint64 count, const char* where);
    qint16 takeInt16(const char* where);
    qint32 takeInt32(const char* where);
    QByteArray takeString(qint64 available, const char* where);

    qint64 rest() const { return size_ - device_.pos(); }

    QIODevice& device_;
    QString path_;
    qint64 size_;
};

} // namespace kvb
