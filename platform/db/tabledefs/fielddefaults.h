// Jet's DefaultValue of a field: the text Jet keeps ("0", "\"\"", "'abc'", "False", "Date()",
// "Now()"), read into a value that AddNew puts in a new row and that SQLite's DEFAULT clause
// gives rows inserted by SQL. Other expressions are kept as text and have no effect.
#pragma once

#include "platform/db/values/storage.h"
#include "platform/vb/variant/variant.h"

#include <QByteArray>
#include <QString>

namespace platform::db {

struct DefaultRule {
    enum class Kind { None, Value, Today, Now };
    Kind kind = Kind::None;
    Variant value; // Kind::Value: a number or a text
};

DefaultRule ParseDefault(const QString& text);
// " DEFAULT …" for a column declaration, or nothing.
QByteArray DefaultDeclaration(const DefaultRule& rule);
// The value a new row takes, converted to the field's type (Null when there is none or when
// it does not convert).
Variant EvaluateDefault(const DefaultRule& rule, DaoType type);

} // namespace platform::db
