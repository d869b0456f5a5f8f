// A database's structure read back into the schema's own terms: its tables with their fields in
// order (type, size, counter, zero length) and their indexes, for comparing a database with the
// schema data and for diagnostics.
#pragma once

#include "platform/db/files/database.h"
#include "schema/catalogue/schemacatalogue.h"

#include <vector>

namespace kvb {

// One table of db as it stands (only name, fields and indexes are filled; origin and history
// are not in a database). An empty name when db has no such table.
// Tests alone: the tests compare a made database with the catalogue.
SchemaTable DumpTable(const platform::db::Database& db, const QString& table);
// Every table of db, in the order of its table list.
// Tests alone: the tests compare a made database with the catalogue.
std::vector<SchemaTable> DumpDatabase(const platform::db::Database& db);

} // namespace kvb
