/*
 * Turns the columns of a prepared SQLite statement into DAO field descriptions. DescribeResult
 * traces a column to its table and field, takes the definition from the catalogue, and settles
 * shared names once the whole list is known. Columns it cannot trace leave it as Text with typed
 * false; TypeFromValues can then retype them from rows already read into a RowStore.
 */
#include "platform/db/recordset/resultcolumns.h"

#include "platform/db/tabledefs/catalog.h"
#include "platform/db/tabledefs/fieldtypes.h"
#include "platform/db/recordset/rowstore.h"

#include <sqlite3.h>

namespace platform::db {

namespace {

QString resultColumnsText(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// A name SQLite made from an expression's text rather than one given by AS.
bool resultColumnsIsExpressionText(const QString& name)
{
    if (name.isEmpty())
        return true;
    // "Net price" passes as a given name; "Count(*)" holds characters outside letters, digits,
    // underscore and space, so it counts as expression text.
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char(' '))
            return true;
    }
    return false;
}

DaoType resultColumnsTypeOf(const Variant& value)
{
    switch (value.type()) {
    case VbType::Long:
        return DaoType::Long;
    case VbType::Double:
        return DaoType::Double;
    case VbType::Date:
        return DaoType::Date;
    case VbType::ByteArray:
        return DaoType::LongBinary;
    default:
        return DaoType::Text;
    }
}

} // namespace

std::vector<ResultColumn> DescribeResult(sqlite3_stmt* statement, int first, Catalog& catalog)
{
    std::vector<ResultColumn> columns;
    const int count = sqlite3_column_count(statement);
    int expressions = 0;
    for (int i = first; i < count; ++i) {
        ResultColumn column;
        const QString name = resultColumnsText(sqlite3_column_name(statement, i));
        column.table = resultColumnsText(sqlite3_column_table_name(statement, i));
        column.field = resultColumnsText(sqlite3_column_origin_name(statement, i));
        const TableSchemaPtr schema = column.table.isEmpty() ? nullptr : catalog.Find(column.table);
        // SQLite reports no table for an expression, so there is no schema and the column takes
        // the untyped branch.
        const int at = schema ? schema->FieldIndex(column.field) : -1;
        if (at >= 0) {
            column.def = schema->fields[at];
            column.table = schema->name;
            column.field = column.def.name;
        } else {
            column.table.clear();
            column.field.clear();
            column.typed = false;
            column.def.type = DaoType::Text;
            column.def.size = kSqlDefaultTextSize;
            column.def.attributes = DefaultAttributes(DaoType::Text);
        }
        // Only replaced names advance the counter: Count(*), Total, Max(x) become Expr1000, Total,
        // Expr1001.
        column.def.name = column.typed || !resultColumnsIsExpressionText(name)
                              ? name
                              : QStringLiteral("Expr%1").arg(1000 + expressions++);
        column.def.ordinalPosition = i - first;
        columns.push_back(column);
    }
    // Clashes are marked before anything is renamed: renaming the first of two equal names at once
    // would hide the clash from the second.
    std::vector<bool> shared(columns.size(), false);
    for (size_t i = 0; i < columns.size(); ++i) {
        for (size_t j = 0; j < columns.size(); ++j)
            shared[i] = shared[i] || (i != j && SameName(columns[i].def.name, columns[j].def.name));
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        ResultColumn& column = columns[i];
        // A name given by AS that differs from the field's is left as asked, even when shared.
        if (shared[i] && !column.table.isEmpty() && SameName(column.def.name, column.field))
            column.def.name = column.table + QLatin1Char('.') + column.field;
    }
    return columns;
}

void TypeFromValues(ResultColumn& column, const RowStore& rows, int index)
{
    // A typed column never enters the loop; if the rows hold only Nulls, the column keeps the type
    // it came with.
    for (qsizetype row = 0; !column.typed && row < rows.rows(); ++row) {
        const Variant value = ReadValue(rows.Value(row, index), DaoType::Text, false);
        if (value.isNull())
            continue;
        column.def.type = resultColumnsTypeOf(value);
        column.def.size = column.def.type == DaoType::Text ? kSqlDefaultTextSize : FixedSize(column.def.type);
        column.def.attributes = DefaultAttributes(column.def.type);
        return;
    }
}

} // namespace platform::db
