/*
 * Runs the layer's prepared statements within a scope: parameters are bound, rows stepped, and the
 * statement reset when the scope ends. Reaching the end does not reset it, so a caller that runs
 * it again in the same scope resets it first.
 */
#include "platform/db/statements/statement.h"

#include "platform/db/values/daoerrors.h"
#include "platform/db/values/values.h"

#include <sqlite3.h>

namespace platform::db {

StatementScope::StatementScope(Connection& connection, const QByteArray& sql)
    : connection_(connection), statement_(connection.Prepare(sql))
{
}

StatementScope::~StatementScope()
{
    sqlite3_reset(statement_);
    connection_.Stepped();
    if (IsStructuralSql(sqlite3_sql(statement_)))
        connection_.NoteStructureChange();
}

bool StatementScope::Step()
{
    connection_.WillStep(statement_);
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE) {
        connection_.Stepped();
        return false;
    }
    // The code is taken before the reset and Stepped, which may replace the connection's last
    // error.
    const int code = sqlite3_extended_errcode(connection_.handle());
    sqlite3_reset(statement_);
    connection_.Stepped();
    connection_.Fail(code);
}

qint64 StatementScope::Run()
{
    while (Step()) {
    }
    return sqlite3_changes64(connection_.handle());
}

void BindParameters(sqlite3_stmt* statement, const QList<Variant>& parameters)
{
    // The translator numbers its placeholders ?1, ?2…; numbers from 1000 on are the layer's own.
    const int count = sqlite3_bind_parameter_count(statement);
    // SQLite's count is the highest parameter number, not how many there are. With ?1, ?2 and
    // ?1000 it is 1000, so the loop looks for names below the internal range and finds 2. Values
    // beyond those expected are ignored.
    int expected = count < kFirstInternalParameter ? count : 0;
    for (int i = 1; i < std::min(count + 1, kFirstInternalParameter); ++i) {
        if (sqlite3_bind_parameter_name(statement, i))
            expected = std::max(expected, i);
    }
    if (parameters.size() < expected)
        RaiseJet(jeterr::TooFewParameters, QString::number(expected - parameters.size()));
    for (int i = 0; i < expected; ++i)
        BindValue(statement, i + 1, parameters[i]);
}

QByteArray QuoteName(const QString& name)
{
    // Doubling inner quotes keeps the name one identifier: a"b becomes "a""b".
    QByteArray quoted = name.toUtf8();
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

} // namespace platform::db
