// The numbers users give buildings, lots and leases (NOIMM, NOLOT, NOBAIL): five digits with
// leading zeros, optionally followed by one capital letter; "*" or nothing takes the highest
// number plus one.
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

// A typed number in its stored form: its numeric value on five digits (only the last five
// remain), followed by its last character when that is a letter A–Z, upper-cased. 347b gives
// 00347B, 123456 gives 23456, a text without digits 00000.
QString NormalizeRecordNumber(const QString& text);

// The number after the highest of table.field in text order (its numeric value + 1; 00001 for an
// empty table), on five digits.
QString NextRecordNumber(platform::db::Database db, const QString& table, const QString& field);

// The number a record takes from its typed text: the next free one for "*" or a blank text,
// otherwise the text normalised.
QString RecordNumberFromText(platform::db::Database db, const QString& table, const QString& field, const QString& text);

// Another row of table than currentNum holds number in field (any row when isNew).
bool RecordNumberTaken(platform::db::Database db, const QString& table, const QString& field, const QString& number,
                       qint32 currentNum, bool isNew);

} // namespace kvb
