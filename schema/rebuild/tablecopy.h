// Copying a table, its structure or its rows, from one database to another (or within one).
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

// Creates in target a table named targetTable (sourceTable when empty) with the fields of the
// source table (type, size, attributes, zero-length setting, required, default value) and its
// indexes (fields, primary, unique, ignore nulls). An existing target table raises to the caller.
void CopyTableDef(platform::db::Database source, platform::db::Database target, const QString& sourceTable,
                  const QString& targetTable = QString());

// Empties the table in target, then copies into it every row of the same table of source (in NUM
// order when its first field is NUM), counters kept, the progress window's label showing
// progressText. A table whose name holds a space is left alone. When the target ends with
// another row count than the source, the count is added to the blocking error and, unless quiet,
// told in a message.
void CopyTableData(platform::db::Database source, platform::db::Database target, const QString& table,
                   const QString& progressText, bool quiet);

} // namespace kvb
