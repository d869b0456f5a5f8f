// The catalogue of Jet field types: which DAO type numbers exist, the Size DAO reports for
// each, the names Jet SQL gives them in CREATE/ALTER TABLE, and the SQLite declaration that
// stores them. The declaration's first word keeps the Jet type ("YESNO INTEGER", "DATETIME
// TEXT"), so a column still reads with its type if the file's own catalogue lacks it.
#pragma once

#include "platform/db/tabledefs/schema.h"

#include <QByteArray>
#include <optional>

namespace platform::db {

// DAO's size of a Text field created without one, and Jet SQL's for TEXT without a length.
constexpr int kDaoDefaultTextSize = 50;
constexpr int kSqlDefaultTextSize = 255;
constexpr int kMaxTextSize = 255;

bool IsDaoType(int number);
// What DAO reports as Size: the bytes of a fixed type, the length of a Text, 0 for Memo and
// Long Binary.
int FixedSize(DaoType type);
bool IsTextType(DaoType type);
// dbFixedField for fixed types, dbVariableField for texts and binaries.
int DefaultAttributes(DaoType type);

// The column's definition in CREATE TABLE / ADD COLUMN: type, collation, rowid key and, when
// asked, the default (ADD COLUMN takes none: Jet leaves existing rows Null).
QByteArray StorageDeclaration(const FieldDef& field, bool rowid, bool withDefault = true);
// The field a column of this declared type stands for when the catalogue has no row for it.
FieldDef FieldFromDeclaration(const QString& name, const QString& declaration, bool rowid);

// A Jet SQL type name ("TEXT", "LONG", "COUNTER", "YESNO", …) with its optional length; no value
// for a name Jet does not know.
std::optional<FieldDef> FieldFromJetSqlType(const QString& typeName, std::optional<int> length);

} // namespace platform::db
