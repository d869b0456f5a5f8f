// One record of the entry draft file, packed, little-endian: 38 fields, fixed texts in the
// Windows-1252 code page padded with blanks and cut to their width, variable texts as a 2-byte
// length and their characters, arrays of four elements of which 1 to 3 are used. A record whose
// variable texts are all empty is 701 bytes long.
#pragma once

#include "entry/posting/postingline.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace kvb {

constexpr qsizetype DraftRecordEmptySize = 701;

// A record as read back: the line, the entry number it was stored under (it only marks where
// entries begin) and the amount as stored.
struct DraftRecord {
    PostingLine line;
    QString storedNoEcr;
    QString storedAmount;
};

// The MT field: in the debit/credit display the signed amount with the amount format, otherwise
// the amount of the single cell as the standard conversion writes it (" 12.5", "-12.5").
QString DraftAmountText(const PostingLine& line, bool debitCredit);

QByteArray EncodeDraftRecord(const PostingLine& line, bool debitCredit);
// The same record with amountText in its MT field.
QByteArray EncodeDraftRecord(const PostingLine& line, const QString& amountText);

// Reads the record at pos and moves pos past it; false (pos unchanged) when the data ends inside it.
bool DecodeDraftRecord(QByteArrayView data, qsizetype& pos, DraftRecord& record);

} // namespace kvb
