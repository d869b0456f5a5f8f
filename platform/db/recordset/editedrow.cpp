/*
 * Keeps a copy of one row as it was when editing began, together with its row lock. Take fills it,
 * condition_ and BindUnchanged let a statement match the row only if it is unchanged, and Release
 * drops both copy and lock.
 */
#include "platform/db/recordset/editedrow.h"

#include "platform/db/values/daoerrors.h"
#include "platform/db/files/databasefile.h"
#include "platform/db/statements/statement.h"

#include <sqlite3.h>

namespace platform::db {

EditedRow::~EditedRow()
{
    Release();
}

void EditedRow::Take(const std::shared_ptr<DatabaseFile>& file, const TableSchema& table, qint64 rowid)
{
    Release();
    const QByteArray name = table.name.toUtf8();
    if (file->lock && !file->lock->LockRow(name, rowid))
        RaiseJet(jeterr::RecordLocked);
    // Set only once the lock is held, since Release unlocks whenever file_ is set.
    file_ = file;
    table_ = name;
    rowid_ = rowid;
    QByteArray fields;
    // One loop builds the column list and the condition, so values_[i] belongs to the i-th
    // placeholder. IS, unlike =, also matches Null with Null.
    for (const FieldDef& field : table.fields) {
        fields += (fields.isEmpty() ? "" : ", ") + QuoteName(field.name);
        // Compared byte for byte: a change of case is a change too.
        condition_ += " AND " + QuoteName(field.name) + " IS ? COLLATE BINARY";
    }
    StatementScope read(*file->connection, "SELECT " + fields + " FROM " + QuoteName(table.name) + " WHERE rowid=?1");
    sqlite3_bind_int64(read.get(), 1, rowid);
    if (!read.Step()) {
        Release();
        RaiseJet(jeterr::RecordDeleted);
    }
    const int count = sqlite3_column_count(read.get());
    values_.reserve(size_t(count));
    // A column value lasts only until the statement moves on, hence the copy, which Release must
    // free.
    for (int i = 0; i < count; ++i)
        values_.push_back(sqlite3_value_dup(sqlite3_column_value(read.get(), i)));
}

void EditedRow::Release()
{
    for (sqlite3_value* value : values_)
        sqlite3_value_free(value);
    values_.clear();
    condition_.clear();
    if (file_ && file_->lock)
        file_->lock->UnlockRow(table_, rowid_);
    file_.reset();
}

// first is the parameter index of the condition's first placeholder.
void EditedRow::BindUnchanged(sqlite3_stmt* statement, int first) const
{
    for (size_t i = 0; i < values_.size(); ++i)
        sqlite3_bind_value(statement, first + int(i), values_[i]);
}

// For texts and blobs the result points into values_, so it is valid only until the next Take or
// Release.
RawValue EditedRow::StoredValue(int field) const
{
    sqlite3_value* stored = values_[size_t(field)];
    RawValue value;
    value.kind = sqlite3_value_type(stored);
    switch (value.kind) {
    case SQLITE_INTEGER:
        value.integer = sqlite3_value_int64(stored);
        break;
    case SQLITE_FLOAT:
        value.real = sqlite3_value_double(stored);
        break;
    case SQLITE_TEXT:
        value.bytes = reinterpret_cast<const char*>(sqlite3_value_text(stored));
        value.size = sqlite3_value_bytes(stored);
        break;
    case SQLITE_BLOB:
        value.bytes = static_cast<const char*>(sqlite3_value_blob(stored));
        value.size = sqlite3_value_bytes(stored);
        break;
    default:
        break;
    }
    return value;
}

} // namespace platform::db
