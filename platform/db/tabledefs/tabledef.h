// DAO's TableDef and the TableDefs collection. A definition made with CreateTableDef takes
// fields and indexes, then Append creates the table; once appended, the TableDef speaks for
// the table: renaming it renames the table, its Fields and Indexes change the table's
// structure. TableDefs lists the tables by name (case ignored), the catalogue's own hidden.
#pragma once

#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/field.h"
#include "platform/db/tabledefs/index.h"

#include <QString>
#include <memory>

namespace platform::db {

struct TableDefState;
struct DatabaseState;
class Recordset;

class TableDef {
public:
    TableDef() = default;

    bool isNothing() const { return !d_; }
    QString Name() const;
    void SetName(const QString& name);
    FieldCollection Fields() const;
    IndexCollection Indexes() const;
    Field CreateField(const QString& name = {}, int type = 0, int size = 0) const;
    Index CreateIndex(const QString& name = {}) const;
    // Exact count of rows of an appended table.
    qint64 RecordCount() const;
    Recordset OpenRecordset(int type = dbOpenTable, int options = 0) const;

    bool operator==(const TableDef& other) const { return d_ == other.d_; }

private:
    friend class Database;
    friend class TableDefCollection;
    explicit TableDef(std::shared_ptr<TableDefState> state) : d_(std::move(state)) {}
    TableDefState& state() const;

    std::shared_ptr<TableDefState> d_;
};

class TableDefCollection {
public:
    int Count() const;
    TableDef Item(int index) const;
    TableDef Item(const QString& name) const;
    // Nothing when the database has no such table (Item raises 3265).
    TableDef Find(const QString& name) const;
    TableDef operator[](int index) const { return Item(index); }
    TableDef operator[](const QString& name) const { return Item(name); }
    void Append(const TableDef& table);
    void Delete(const QString& name);
    void Refresh() {}

private:
    friend class Database;
    explicit TableDefCollection(std::shared_ptr<DatabaseState> database) : d_(std::move(database)) {}

    std::shared_ptr<DatabaseState> d_;
};

} // namespace platform::db
