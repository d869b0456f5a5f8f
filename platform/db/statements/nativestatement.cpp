/*
 * Runs one prepared statement, taken from the connection on construction and given back on
 * destruction. A caller binds values, then steps through the rows or runs to the end, and reads
 * columns between steps. The connection is told before and after stepping, and of changes to rows
 * or structure, so that its other users can follow.
 */
#include "platform/db/statements/nativestatement.h"

#include "platform/db/files/connection.h"
#include "platform/db/values/daoerrors.h"
#include "platform/db/files/databasestate.h"
#include "platform/db/values/values.h"

#include <sqlite3.h>

namespace platform::db {

NativeStatement::NativeStatement(const Database& database, const char* sql)
    : file_(database.state().file), connection_(database.state().Live()), statement_(connection_.TakeNative(sql))
{
    writes_ = !sqlite3_stmt_readonly(statement_);
    if (writes_ && connection_.readOnly()) {
        // The destructor does not run when a constructor throws, so the statement is given back by
        // hand before the error is raised.
        connection_.GiveBackNative(statement_);
        RaiseJet(jeterr::ReadOnly);
    }
}

NativeStatement::~NativeStatement()
{
    // The text belongs to the statement, so it is read before the statement is given back.
    if (IsStructuralSql(sqlite3_sql(statement_)))
        connection_.NoteStructureChange();
    connection_.GiveBackNative(statement_);
    // A write left part way ends when the statement is reset.
    connection_.Stepped();
}

void NativeStatement::BindNumber(int index, double value)
{
    sqlite3_bind_double(statement_, index, value);
}

void NativeStatement::BindInteger(int index, qint64 value)
{
    sqlite3_bind_int64(statement_, index, value);
}

void NativeStatement::BindNull(int index)
{
    sqlite3_bind_null(statement_, index);
}

void NativeStatement::BindValue(int index, const Variant& value)
{
    // Qualified because the plain name would find this member instead of the layer's function.
    platform::db::BindValue(statement_, index, value);
}

void NativeStatement::BindUtf8(int index, QByteArrayView text)
{
    // SQLITE_STATIC makes SQLite keep the pointer without copying. A view whose data pointer is
    // null binds Null, not an empty text.
    sqlite3_bind_text(statement_, index, text.data(), int(text.size()), SQLITE_STATIC);
}

bool NativeStatement::Step()
{
    connection_.WillStep(statement_);
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW)
        return true;
    // Read before the reset and the calls after it, which may replace the connection's last error.
    const int code = sqlite3_extended_errcode(connection_.handle());
    sqlite3_reset(statement_);
    connection_.Stepped();
    // Recordsets of this connection read again the rows a write may have changed.
    if (writes_)
        connection_.NoteRowsetChange();
    // Raised last, so a failed write is also reset and its row change noted.
    if (rc != SQLITE_DONE)
        connection_.Fail(code);
    return false;
}

qint64 NativeStatement::Run()
{
    while (Step()) {
    }
    // SQLite's count for the last INSERT, UPDATE or DELETE completed on the connection; other
    // statements leave it as it was.
    return sqlite3_changes64(connection_.handle());
}

int NativeStatement::ColumnCount() const
{
    return sqlite3_column_count(statement_);
}

const char* NativeStatement::ColumnName(int column) const
{
    return sqlite3_column_name(statement_, column);
}

// Ask for the type before reading the value: a read that converts the column leaves its reported
// type undefined.
bool NativeStatement::IsNull(int column) const
{
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

bool NativeStatement::IsInteger(int column) const
{
    return sqlite3_column_type(statement_, column) == SQLITE_INTEGER;
}

bool NativeStatement::IsText(int column) const
{
    return sqlite3_column_type(statement_, column) == SQLITE_TEXT;
}

double NativeStatement::Number(int column) const
{
    return sqlite3_column_double(statement_, column);
}

// SQLite converts what is not an integer: a real 2.9 reads as 2, and Null as 0.
qint64 NativeStatement::Integer(int column) const
{
    return sqlite3_column_int64(statement_, column);
}

QString NativeStatement::Text(int column) const
{
    // The text is fetched first because that may convert the column to UTF-8, and the byte count
    // must be of the converted form. Null gives a null pointer and length 0, hence a null QString.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement_, column));
}

QByteArrayView NativeStatement::Utf8(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return QByteArrayView(text, sqlite3_column_bytes(statement_, column));
}

Variant NativeStatement::Value(int column, DaoType type) const
{
    return ReadValue(ReadColumn(statement_, column), type);
}

} // namespace platform::db
