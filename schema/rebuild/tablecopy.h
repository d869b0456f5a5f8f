// Copying a table, its structure or its rows, from one database to another (or within one).
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

// Creates in target a table named targetTable (sourceTable when empty) with the fields of the
// source table (type, size, attributes, zero-length setting, required, default value) and its
// indexes (fields, primary, unique, ignore nulls). A TITRE table whose first field is no counter
// gets a counter NUM in first place. An existing target table raises to the caller.
void CopyTableDef(platform::db::Database source, platform::db::Database target, const QString& sourceTable,
                  const QString& targetTable = QString());

// Empties the table in target, then copies into it every row of the table of source (in NUM order
// when its first field is NUM), counters kept; tableText names both tables, or is "source>target"
// for a copy under another name. Null texts become empty where the target allows it, texts are cut
// to their size, and a row the target refuses is dropped, except a fee line (LIGNES_TAXE) whose NUM
// is taken, which goes after the last copied. The progress window's label shows label (the source
// name when empty) and the rows done. A source name holding a space is left alone. When a copy under
// the same name ends with another row count, the count is added to the blocking error and, unless
// quiet, told in a message.
void CopyTableData(platform::db::Database source, platform::db::Database target, const QString& tableText,
                   const QString& label, bool quiet);

} // namespace kvb
