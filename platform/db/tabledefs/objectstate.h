// What the handles of TableDef, Field and Index share. A definition starts detached (made by
// CreateTableDef, CreateField, CreateIndex) and, once appended, speaks for the table in the
// file: its properties are then read from the catalogue and changed through the schema editor.
#pragma once

#include "platform/db/files/databasestate.h"
#include "platform/db/recordset/field.h"
#include "platform/db/tabledefs/index.h"
#include "platform/db/tabledefs/schema.h"

#include <memory>
#include <vector>

namespace platform::db {

struct RecordsetState;

struct TableDefState {
    std::shared_ptr<DatabaseState> db; // set once appended
    QString name;
    std::vector<Field> fields;  // before Append
    std::vector<Index> indexes; // before Append

    bool appended() const { return db != nullptr; }
    DatabaseState& Database() const; // 3420 once the database is closed
    // The table's definition as it stands in the file (3265 when the table is gone).
    TableSchema Schema() const;
};

struct FieldState {
    enum class Place { Defined, Table, IndexField, Recordset };
    Place place = Place::Defined;
    FieldDef def; // Defined and IndexField: the definition; Table: def.name names the field
    std::shared_ptr<TableDefState> table;
    std::shared_ptr<RecordsetState> recordset;
    int column = -1;

    FieldDef Current() const;
};

struct IndexState {
    IndexDef def; // before Append; afterwards def.name names the index
    std::vector<Field> fields;
    std::shared_ptr<TableDefState> table; // set once appended

    IndexDef Current() const;
};

struct FieldListState {
    std::shared_ptr<TableDefState> table;
    std::shared_ptr<IndexState> index;
    std::shared_ptr<RecordsetState> recordset;
};

struct IndexListState {
    std::shared_ptr<TableDefState> table;
};

// A handle for a field or index that belongs to an appended table.
Field TableField(const std::shared_ptr<TableDefState>& table, const QString& name);
Field IndexField(const IndexColumn& column);
Field RecordsetField(const std::shared_ptr<RecordsetState>& recordset, int column);

} // namespace platform::db
