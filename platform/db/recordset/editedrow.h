// What Edit holds of its row until Update, as Jet's record lock does for several posts on one
// file: the row's lock on the side file (another post's Edit gets 3260 meanwhile) and the
// row's stored values as Edit found them, so Update writes only over that same row and reports
// 3197 when someone changed it in between by other means (an action query). No transaction is
// held while the user edits.
#pragma once

#include "platform/db/values/values.h"

#include <QByteArray>
#include <memory>
#include <vector>

struct sqlite3_stmt;
struct sqlite3_value;

namespace platform::db {

class Connection;
struct DatabaseFile;
struct TableSchema;

class EditedRow {
public:
    EditedRow() = default;
    ~EditedRow();
    EditedRow(const EditedRow&) = delete;
    EditedRow& operator=(const EditedRow&) = delete;

    // Locks the row (3260 when another post edits it) and keeps its stored values.
    void Take(const std::shared_ptr<DatabaseFile>& file, const TableSchema& table, qint64 rowid);
    void Release();

    // " AND <every field> IS ? …": the row is as Edit found it; binds from parameter first on.
    QByteArray UnchangedCondition() const { return condition_; }
    void BindUnchanged(sqlite3_stmt* statement, int first) const;
    // The stored value of the table's field (by its place in the table), as Take read it.
    RawValue StoredValue(int field) const;

private:
    std::shared_ptr<DatabaseFile> file_;
    QByteArray table_;
    qint64 rowid_ = 0;
    QByteArray condition_;
    std::vector<sqlite3_value*> values_;
};

} // namespace platform::db
