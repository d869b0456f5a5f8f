// The raw side of the benchmarks: a plain SQLite connection on the same file, with the JET
// collation and functions the layer's tables and texts need, and the layer's page cache.
#pragma once

#include "platform/db/jet/jetsql.h"

#include <QFile>
#include <QString>
#include <QtGlobal>
#include <initializer_list>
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

// The statement prepared on raw; nullptr when the engine refuses its text.
inline sqlite3_stmt* PrepareRaw(sqlite3* raw, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(raw, sql, -1, &statement, nullptr);
    return statement;
}

// Runs the bound statement and resets it for the next row: nullptr, or the engine's message when
// it refused the row (which makes a comparison meaningless).
inline const char* StepRaw(sqlite3* raw, sqlite3_stmt* statement)
{
    const char* refused = sqlite3_step(statement) == SQLITE_DONE ? nullptr : sqlite3_errmsg(raw);
    sqlite3_reset(statement);
    return refused;
}

// Reads every value of every row of the statement, so that nothing is left unread, and resets it.
inline double ReadRaw(sqlite3_stmt* statement)
{
    double value = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            value += sqlite3_column_type(statement, column) == SQLITE_TEXT ? sqlite3_column_bytes(statement, column)
                                                                           : sqlite3_column_double(statement, column);
    }
    sqlite3_reset(statement);
    return value;
}

// Fills a year straight through the engine: the statements in one transaction; a refused one stops
// the benchmark, since its comparison would mean nothing.
inline void FillRaw(const QString& path, std::initializer_list<const char*> statements)
{
    sqlite3* raw = OpenRaw(path);
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    for (const char* sql : statements) {
        char* error = nullptr;
        if (sqlite3_exec(raw, sql, nullptr, nullptr, &error) != SQLITE_OK)
            qFatal("%s: %s", sql, error);
    }
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
}

} // namespace kvbbench
