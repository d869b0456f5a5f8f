/*
 * Translates between DAO types, Jet SQL type names and SQLite column declarations by means of two
 * tables. StorageDeclaration writes a declaration from kFieldTypes, and FieldFromDeclaration reads
 * one back by looking up its first word in kFieldTypeSqlNames through FieldFromJetSqlType. The
 * round trip holds only while each first word in the one table is a name in the other with the
 * same type. A text's length is not part of it: a Text of 30 reads back as 255.
 */
#include "platform/db/tabledefs/fieldtypes.h"

#include "platform/db/tabledefs/fielddefaults.h"

namespace platform::db {

namespace {

struct FieldTypeEntry {
    DaoType type;
    int size;
    const char* storage; // first word names the Jet type, the rest gives SQLite's affinity
};

// The second word is needed for the affinity: YESNO or DATETIME alone would get NUMERIC from
// SQLite. A size of 0 marks a type without a fixed size; for Text and Binary the length comes from
// the field.
constexpr FieldTypeEntry kFieldTypes[] = {
    {DaoType::Boolean, 1, "YESNO INTEGER"},      {DaoType::Byte, 1, "BYTE INTEGER"},
    {DaoType::Integer, 2, "SHORT INTEGER"},      {DaoType::Long, 4, "LONG INTEGER"},
    {DaoType::Currency, 8, "CURRENCY REAL"},     {DaoType::Single, 4, "SINGLE REAL"},
    {DaoType::Double, 8, "DOUBLE REAL"},         {DaoType::Date, 8, "DATETIME TEXT"},
    {DaoType::Binary, 0, "BINARY BLOB"},         {DaoType::Text, 0, "TEXT"},
    {DaoType::LongBinary, 0, "LONGBINARY BLOB"}, {DaoType::Memo, 0, "MEMO TEXT"},
};

const FieldTypeEntry* fieldTypesEntry(DaoType type)
{
    for (const FieldTypeEntry& entry : kFieldTypes) {
        if (entry.type == type)
            return &entry;
    }
    return nullptr;
}

struct FieldTypeSqlName {
    const char* name;
    DaoType type;
    bool counter;
};

// Names are compared whole, so INTEGER and INTEGER1 do not interfere and the order of rows is
// free. COUNTER and LONG share a type and differ only in the counter flag.
constexpr FieldTypeSqlName kFieldTypeSqlNames[] = {
    {"TEXT", DaoType::Text, false},
    {"VARCHAR", DaoType::Text, false},
    {"CHAR", DaoType::Text, false},
    {"CHARACTER", DaoType::Text, false},
    {"STRING", DaoType::Text, false},
    {"ALPHANUMERIC", DaoType::Text, false},
    {"NCHAR", DaoType::Text, false},
    {"NVARCHAR", DaoType::Text, false},
    {"MEMO", DaoType::Memo, false},
    {"LONGTEXT", DaoType::Memo, false},
    {"LONGCHAR", DaoType::Memo, false},
    {"NOTE", DaoType::Memo, false},
    {"NTEXT", DaoType::Memo, false},
    {"BIT", DaoType::Boolean, false},
    {"YESNO", DaoType::Boolean, false},
    {"BOOLEAN", DaoType::Boolean, false},
    {"LOGICAL", DaoType::Boolean, false},
    {"LOGICAL1", DaoType::Boolean, false},
    {"BYTE", DaoType::Byte, false},
    {"TINYINT", DaoType::Byte, false},
    {"INTEGER1", DaoType::Byte, false},
    {"SHORT", DaoType::Integer, false},
    {"SMALLINT", DaoType::Integer, false},
    {"INTEGER2", DaoType::Integer, false},
    {"LONG", DaoType::Long, false},
    {"INT", DaoType::Long, false},
    {"INTEGER", DaoType::Long, false},
    {"INTEGER4", DaoType::Long, false},
    {"COUNTER", DaoType::Long, true},
    {"AUTOINCREMENT", DaoType::Long, true},
    {"SINGLE", DaoType::Single, false},
    {"REAL", DaoType::Single, false},
    {"FLOAT4", DaoType::Single, false},
    {"IEEESINGLE", DaoType::Single, false},
    {"DOUBLE", DaoType::Double, false},
    {"FLOAT", DaoType::Double, false},
    {"FLOAT8", DaoType::Double, false},
    {"IEEEDOUBLE", DaoType::Double, false},
    {"NUMBER", DaoType::Double, false},
    {"NUMERIC", DaoType::Double, false},
    {"CURRENCY", DaoType::Currency, false},
    {"MONEY", DaoType::Currency, false},
    {"DATETIME", DaoType::Date, false},
    {"DATE", DaoType::Date, false},
    {"TIME", DaoType::Date, false},
    {"TIMESTAMP", DaoType::Date, false},
    {"LONGBINARY", DaoType::LongBinary, false},
    {"OLEOBJECT", DaoType::LongBinary, false},
    {"GENERAL", DaoType::LongBinary, false},
    {"IMAGE", DaoType::LongBinary, false},
    {"BINARY", DaoType::Binary, false},
    {"VARBINARY", DaoType::Binary, false},
};

} // namespace

// Catalog::Load uses this to test a stored number before it becomes a field's type; a number
// counts when kFieldTypes has a row for it.
bool IsDaoType(int number)
{
    return fieldTypesEntry(DaoType(number)) != nullptr;
}

// Gives 0 for a type without an entry as well, so 0 does not show that the type exists.
int FixedSize(DaoType type)
{
    const FieldTypeEntry* entry = fieldTypesEntry(type);
    return entry ? entry->size : 0;
}

bool IsTextType(DaoType type)
{
    return type == DaoType::Text || type == DaoType::Memo;
}

int DefaultAttributes(DaoType type)
{
    switch (type) {
    case DaoType::Text:
    case DaoType::Memo:
    case DaoType::Binary:
    case DaoType::LongBinary:
        return dbVariableField;
    default:
        return dbFixedField;
    }
}

QByteArray StorageDeclaration(const FieldDef& field, bool rowid, bool withDefault)
{
    // SQLite ties a column to the rowid only for this exact type; LONG INTEGER PRIMARY KEY would
    // make a separate column. Collation and default are left out here.
    if (rowid)
        return "INTEGER PRIMARY KEY";
    const FieldTypeEntry* entry = fieldTypesEntry(field.type);
    // A type without an entry is stored as TEXT with no collation. A Text field whose default is
    // 'abc' gives TEXT COLLATE JET DEFAULT 'abc'.
    QByteArray declaration = entry ? entry->storage : "TEXT";
    if (IsTextType(field.type))
        declaration += " COLLATE JET";
    if (withDefault)
        declaration += DefaultDeclaration(ParseDefault(field.defaultValue));
    return declaration;
}

FieldDef FieldFromDeclaration(const QString& name, const QString& declaration, bool rowid)
{
    FieldDef field;
    field.name = name;
    // Cuts at the first space, then at the bracket: "LONG INTEGER" gives LONG and "VARCHAR(30)"
    // gives VARCHAR. The 30 is not passed on, so that column gets size 255.
    const QString word = declaration.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('('), 0, 0);
    if (rowid) {
        field.type = DaoType::Long;
        field.attributes = dbFixedField | dbAutoIncrField;
    } else if (const std::optional<FieldDef> known = FieldFromJetSqlType(word, std::nullopt)) {
        field.type = known->type;
        field.size = known->size;
        field.attributes = known->attributes;
    } else {
        // For words Jet SQL does not have. INT is looked for first, as in SQLite's own affinity
        // rules, so BIGINT reads as Long; a column declared without a type ends as Memo.
        const QString upper = declaration.toUpper();
        if (upper.contains(QLatin1String("INT")))
            field.type = DaoType::Long;
        else if (upper.contains(QLatin1String("BLOB")))
            field.type = DaoType::LongBinary;
        else if (upper.contains(QLatin1String("REAL")) || upper.contains(QLatin1String("FLOA"))
                 || upper.contains(QLatin1String("DOUB")))
            field.type = DaoType::Double;
        else
            field.type = DaoType::Memo;
        field.size = FixedSize(field.type);
        field.attributes = DefaultAttributes(field.type);
    }
    // Holds for columns read by declaration alone; Catalog::Load overwrites it when the catalogue
    // has a row.
    field.allowZeroLength = IsTextType(field.type);
    return field;
}

// The name is left for the caller to fill in. The length counts only for Text and Binary: TEXT
// with 30 gives size 30, while LONG gives 4 whatever length comes with it.
std::optional<FieldDef> FieldFromJetSqlType(const QString& typeName, std::optional<int> length)
{
    for (const FieldTypeSqlName& entry : kFieldTypeSqlNames) {
        if (typeName.compare(QLatin1String(entry.name), Qt::CaseInsensitive) != 0)
            continue;
        FieldDef field;
        field.type = entry.type;
        field.attributes = entry.counter ? dbFixedField | dbAutoIncrField : DefaultAttributes(entry.type);
        if (entry.type == DaoType::Text || entry.type == DaoType::Binary)
            field.size = length.value_or(kSqlDefaultTextSize);
        else
            field.size = FixedSize(entry.type);
        return field;
    }
    return std::nullopt;
}

} // namespace platform::db
