// The year copies of the ANT folder: the years the other features list (ListArchivesExercice), and
// the copies the archive is rebuilt from, oldest year first.
#pragma once

#include "platform/db/files/database.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace kvb {

struct ArchExercice {
    QString path;
    QString reopeningDate;  // parameter 58 of that year
    QString accountingDate; // parameter 2, a date of 25/12 or later read as 31/12
};

// A parameter of a year copy, trimmed; "" when the copy has no such row (never the open year's value,
// which ReadPref would give).
QString YearCopyPref(platform::db::Database year, int num);

// The open database first, then its year copies "ANT\KVB*.MDB" of the same base name.
QList<ArchExercice> ListArchivesExercice();

// The base name the rebuild looks for: the open file's name without extension, upper-cased; a
// name "KVB" followed by five digits stays whole, any other is cut before its first character
// outside "A" to "Z".
QString ArchRebuildBase(const QString& databasePath);

// A year copy that enters the archive: closed by this program (parameter 62 at 1) with an
// accounting date.
struct ArchYearCopy {
    QString path;
    QString sortKey;   // accounting date, reopening date, file time: oldest year first
    qint64 accounts = 0;
};

// The year copies of folder named base + a date + ".mdb", sorted oldest year first. A copy that
// cannot be opened raises the database error with its path in unreadable.
QList<ArchYearCopy> ListArchYearCopies(const QString& folder, const QString& base, QString* unreadable);

} // namespace kvb
