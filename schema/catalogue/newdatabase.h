// New accounting-year databases made from the schema data, and the creation of what a database
// lacks of it: a missing table, or the missing fields and indexes of a table, as they stood at a
// given version. What exists is left as it is, so running it again changes nothing.
#pragma once

#include "platform/db/files/database.h"
#include "schema/catalogue/schemacatalogue.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace kvb {

// A new accounting-year database at path (the file must not exist): every table of the
// accounting-year database at version 378, and parameter 46 = "378" so that the opener runs no
// upgrade step on it; then what fill writes, in the same transaction. Open shared; the caller
// closes it. An office's year is made by CreateNewYearDb (schema/newyear), which fills it.
platform::db::Database CreateAccountingYearDb(const QString& path,
                                              const std::function<void(platform::db::Database&)>& fill = {});

// Sets parameter num of db, a database that need not be the open one (the row made when missing).
void WriteDbPref(platform::db::Database& db, qint32 num, const QString& value);

// Creates in db what it lacks of the accounting-year database at version 378 (tables of other
// databases excluded). Parameters are left as they are: a database's version says which steps
// ran on its data, not only on its structure.
void EnsureAccountingYearSchema(platform::db::Database& db);

// The tables of the accounting-year database at version 378 that db lacks, created empty with
// their fields and indexes; their names, in the schema's order (none when nothing lacked).
QStringList RestoreMissingAccountingYearTables(platform::db::Database& db);

// Creates the table when db lacks it, else its missing fields and indexes, as they stood at
// atVersion. The table may be one of another database (its `database`): db is then that one.
// A table with no field at that version (a base table whose fields the data does not hold) is
// left out. The engine's errors (an index on a field the table lacks) go to the caller.
void EnsureSchemaTable(platform::db::Database& db, const SchemaTable& table, int atVersion = 378);

} // namespace kvb
