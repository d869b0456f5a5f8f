// The raw side of the benchmarks: a plain SQLite connection on the same file, with the JET
// collation and functions the layer's tables and texts need, and the layer's page cache.
#pragma once

#include "platform/db/jet/jetsql.h"

#include <QFile>
#include <QString>
#include <sqlite3.h>

namespace kvbbench {

inline sqlite3* OpenRaw(const QString& path)
{
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    platform::db::RegisterJetFunctions(raw);
    sqlite3_exec(raw, "PRAGMA cache_size=-16000", nullptr, nullptr, nullptr);
    return raw;
}

// Runs the bound statement and resets it for the next row: nullptr, or the engine's message when
// it refused the row (which makes a comparison meaningless).
inline const char* StepRaw(sqlite3* raw, sqlite3_stmt* statement)
{
    const char* refused = sqlite3_step(statement) == SQLITE_DONE ? nullptr : sqlite3_errmsg(raw);
    sqlite3_reset(statement);
    return refused;
}

} // namespace kvbbench
