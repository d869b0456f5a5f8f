// A fault another program could put in the database to break a write halfway, the rows of
// tables as text, and the check that a write failing at each of its steps leaves them unchanged.
#pragma once

#include "platform/db/files/database.h"
#include "platform/vb/variant/error.h"
#include "tests/support/qstringprint.h"
#include "tests/support/queryrows.h"

#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kvbtest {

// SQL run on the database's file through a connection of its own, as another program would.
inline void ExecuteOnFile(const platform::db::Database& db, const QString& sql)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFileInfo(db.Name()).absoluteFilePath().toUtf8().constData(), &raw), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(raw, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(raw);
}

// A trigger named kvbfault that fails the write it names (it replaces the one before).
inline void InjectFault(const platform::db::Database& db, const QString& when)
{
    ExecuteOnFile(db, "DROP TRIGGER IF EXISTS kvbfault; CREATE TRIGGER kvbfault " + when
                          + " BEGIN SELECT RAISE(ABORT, 'panne simulée'); END;");
}

inline void DropFault(const platform::db::Database& db)
{
    ExecuteOnFile(db, QStringLiteral("DROP TRIGGER IF EXISTS kvbfault"));
}

// Every row of the tables, table by table.
inline QStringList TablesRows(platform::db::Database db, const QStringList& tables)
{
    QStringList rows;
    for (const QString& table : tables) {
        rows.append(table);
        rows += QueryRows(db, QStringLiteral("SELECT * FROM %1").arg(table));
    }
    return rows;
}

// Runs write once per fault, each failing at the write it names, and finds the tables as they
// were each time: the write stands or falls whole.
template <typename Write>
void ExpectWholeAtEachFault(platform::db::Database db, const QStringList& faults, const QStringList& tables, Write write)
{
    const QStringList before = TablesRows(db, tables);
    for (const QString& fault : faults) {
        SCOPED_TRACE(fault.toStdString());
        InjectFault(db, fault);
        EXPECT_THROW(write(), platform::Error);
        DropFault(db);
        EXPECT_EQ(TablesRows(db, tables), before);
    }
}

} // namespace kvbtest
