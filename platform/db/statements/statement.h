// Use of one prepared statement within one call: stepped, and reset when the scope ends so
// the statement never holds the file's read lock afterwards.
#pragma once

#include "platform/db/files/connection.h"

#include "platform/vb/variant/variant.h"

#include <QByteArray>
#include <QList>

struct sqlite3_stmt;

namespace platform::db {

class StatementScope {
public:
    StatementScope(Connection& connection, const QByteArray& sql);
    // A statement of the connection already prepared.
    StatementScope(Connection& connection, sqlite3_stmt* statement) : connection_(connection), statement_(statement) {}
    ~StatementScope();
    StatementScope(const StatementScope&) = delete;
    StatementScope& operator=(const StatementScope&) = delete;

    sqlite3_stmt* get() const { return statement_; }
    // True on a row, false at the end; a failure raises the Jet error.
    bool Step();
    // Runs to the end; the number of rows changed.
    qint64 Run();

private:
    Connection& connection_;
    sqlite3_stmt* statement_;
};

// Parameters the layer adds to a statement of the translator's are numbered from here.
constexpr int kFirstInternalParameter = 1000;

// Binds the "?" of a statement in order; 3061 when fewer values than "?" were given.
void BindParameters(sqlite3_stmt* statement, const QList<Variant>& parameters);

// SQLite's quoting of a name: "NAME" with inner quotes doubled.
QByteArray QuoteName(const QString& name);

} // namespace platform::db
