// The fields of a query's result as DAO names and types them: a field of a table keeps its
// catalogue definition; a name two tables of a join share becomes "TABLE.FIELD"; a computed
// column without a name becomes "Expr1000", "Expr1001"…, and is typed by its values.
#pragma once

#include "platform/db/tabledefs/schema.h"

#include <vector>

struct sqlite3_stmt;

namespace platform::db {

class Catalog;

struct ResultColumn {
    FieldDef def;
    QString table; // the table of a field, empty for a computed column
    QString field;
    bool typed = true;
};

class RowStore;

// Columns [first, count) of a prepared statement.
std::vector<ResultColumn> DescribeResult(sqlite3_stmt* statement, int first, Catalog& catalog);
// Gives a computed column the type of its first value that is not Null (Text when none).
void TypeFromValues(ResultColumn& column, const RowStore& rows, int index);

} // namespace platform::db
