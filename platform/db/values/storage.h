// How Jet values are kept in SQLite files, shared by the statement translator and the
// recordsets, so a value written one way is read and compared the same way:
// - Text and Memo: TEXT declared COLLATE JET (case-insensitive, accents folded).
// - Boolean: INTEGER -1 / 0.
// - Byte, Integer, Long, counters: INTEGER. Single, Double, Currency: REAL.
// - Date/Time: TEXT, "YYYY-MM-DD" when the time is midnight, else "YYYY-MM-DD HH:MM:SS";
//   day 0 is "1899-12-30", earlier days are valid too.
// - Long Binary: BLOB.
// - Null is SQL NULL.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QString>

namespace platform::db {

// DAO field type numbers.
enum class DaoType : int {
    Boolean = 1,
    Byte = 2,
    Integer = 3,
    Long = 4,
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Binary = 9,
    Text = 10,
    LongBinary = 11,
    Memo = 12,
};

// Field attribute bits of DAO that the system tests.
constexpr int dbFixedField = 1;
constexpr int dbVariableField = 2;
constexpr int dbAutoIncrField = 16;
constexpr int dbUpdatableField = 32;

QString DateToStorage(double serial);
// Accepts what DateToStorage writes; false when the text is not a stored date.
bool DateFromStorage(const QString& text, double* serial); // tests alone: the tests read stored dates back

} // namespace platform::db
