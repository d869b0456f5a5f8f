// What RegisterJetFunctions puts on a connection besides the scalar functions.
#pragma once

struct sqlite3;

namespace platform::db {

void RegisterJetCollation(sqlite3* connection);
// First and Last: the value of the first (last) row of each group, Null included.
void RegisterJetAggregates(sqlite3* connection);
// Raises a Jet error when SQLite refused a registration.
void JetCheckRegistration(int sqliteResult);

} // namespace platform::db
