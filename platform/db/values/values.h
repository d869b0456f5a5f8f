// Jet values in and out of SQLite, by the rules of storage.h: what a field of a given type
// stores for a Variant (DAO's conversion on assignment), how a Variant is bound, and how a
// stored value reads back as the Variant of the field's type.
#pragma once

#include "platform/db/values/storage.h"
#include "platform/vb/variant/variant.h"

struct sqlite3_stmt;

namespace platform::db {

// A stored value as SQLite hands it over; bytes point into memory the caller keeps.
struct RawValue {
    int kind = 5; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL (5)
    qint64 integer = 0;
    double real = 0;
    const char* bytes = nullptr;
    int size = 0;
};

// A column of the statement's current row as SQLite hands it over; its bytes stay good until the
// statement moves.
RawValue ReadColumn(sqlite3_stmt* statement, int column);

// The value as the field's type reads it. An untyped column (a computed one) reads by the
// stored kind: integers as Long (Double beyond), texts shaped as stored dates as Date.
Variant ReadValue(const RawValue& value, DaoType type, bool typed = true);

// Empty and Null bind NULL, Booleans -1/0, dates their storage text. Texts and bytes are bound
// without a copy: the Variant must outlive the step.
void BindValue(sqlite3_stmt* statement, int index, const Variant& value);
// The same, a text written into `kept` and bound from there without a copy: kept must outlive
// the step, and may be the same for the next one.
void BindValue(sqlite3_stmt* statement, int index, const Variant& value, QByteArray& kept);

// Binds a stored value as it was read (texts and bytes without a copy).
void BindRaw(sqlite3_stmt* statement, int index, const RawValue& value);

// What a field of this type keeps of a value, as DAO converts on assignment: Empty becomes
// Null, numbers are rounded and range-checked for the integer types (3349 beyond), texts are
// read as the French workstation writes numbers and dates (3421 when they are not).
Variant CoerceToField(const Variant& value, DaoType type);

// The storage text of a date serial, the same as DateToStorage writes, without building
// Qt date objects; the length written to out (at most 19).
int FormatStorageDate(double serial, char* out);
// The serial of a storage text, as DateFromStorage reads it.
bool ParseStorageDate(const char* text, int size, double* serial);

} // namespace platform::db
