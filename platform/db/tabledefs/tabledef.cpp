/*
 * Turns table handles into reads of the catalogue and calls of the schema editor. A TableDefState
 * without a database is a definition in memory, gathering Field and Index handles until
 * TableDefCollection::Append builds one schema from them and has the table created. From then on
 * the state keeps the database and the name, and the definition is fetched afresh on each request.
 * Handles are shared by pointer, so those the caller still holds change over with the table.
 */
#include "platform/db/tabledefs/tabledef.h"

#include "platform/db/values/daoerrors.h"
#include "platform/db/files/database.h"
#include "platform/db/tabledefs/objectstate.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/statements/statement.h"

#include <sqlite3.h>

namespace platform::db {

DatabaseState& TableDefState::Database() const
{
    // A detached definition has no database and raises the same error as a closed one, so callers
    // test appended() first where both cases are valid.
    if (!db || !db->open())
        RaiseJet(jeterr::InvalidObject);
    return *db;
}

TableSchema TableDefState::Schema() const
{
    const TableSchemaPtr schema = Database().FreshCatalog().Find(name);
    if (!schema)
        RaiseJet(jeterr::ItemNotFound);
    return *schema;
}

TableDefState& TableDef::state() const
{
    if (!d_)
        RaiseJet(jeterr::ObjectNotSet);
    return *d_;
}

QString TableDef::Name() const
{
    return state().name;
}

void TableDef::SetName(const QString& name)
{
    TableDefState& s = state();
    // The file is renamed first: if that raises, the state keeps the old name, by which Schema()
    // still finds the table.
    if (s.appended())
        s.Database().editor->RenameTable(s.name, name);
    s.name = name;
}

FieldCollection TableDef::Fields() const
{
    auto list = std::make_shared<FieldListState>();
    state();
    list->table = d_;
    return FieldCollection(list);
}

IndexCollection TableDef::Indexes() const
{
    auto list = std::make_shared<IndexListState>();
    state();
    list->table = d_;
    return IndexCollection(list);
}

Field TableDef::CreateField(const QString& name, int type, int size) const
{
    state();
    return Field::Define(name, type, size);
}

Index TableDef::CreateIndex(const QString& name) const
{
    state();
    auto index = std::make_shared<IndexState>();
    index->def.name = name;
    return Index(index);
}

qint64 TableDef::RecordCount() const
{
    TableDefState& s = state();
    // A definition not yet appended has no rows to count, and no database to ask.
    if (!s.appended())
        return 0;
    const TableSchema schema = s.Schema();
    StatementScope count(s.Database().Live(), "SELECT count(*) FROM " + QuoteName(schema.name));
    return count.Step() ? sqlite3_column_int64(count.get(), 0) : 0;
}

Recordset TableDef::OpenRecordset(int type, int options) const
{
    TableDefState& s = state();
    if (!s.appended())
        RaiseJet(jeterr::InvalidOperation);
    // Called for its check alone: a closed database raises InvalidObject here, before the
    // recordset is asked for.
    s.Database();
    return Database(s.db).OpenRecordset(s.name, type, QList<Variant>(), options);
}

int TableDefCollection::Count() const
{
    return int(d_->FreshCatalog().TableNames().size());
}

TableDef TableDefCollection::Item(int index) const
{
    const QStringList names = d_->FreshCatalog().TableNames();
    if (index < 0 || index >= names.size())
        RaiseJet(jeterr::ItemNotFound);
    // The handle remembers the name and not the position, so it still means the same table when
    // others are added or dropped.
    auto state = std::make_shared<TableDefState>();
    state->db = d_;
    state->name = names[index];
    return TableDef(state);
}

TableDef TableDefCollection::Item(const QString& name) const
{
    const TableDef table = Find(name);
    if (table.isNothing())
        RaiseJet(jeterr::ItemNotFound);
    return table;
}

// A missing table gives an empty handle here; Item(name) turns that into ItemNotFound.
TableDef TableDefCollection::Find(const QString& name) const
{
    const TableSchemaPtr schema = d_->FreshCatalog().Find(name);
    if (!schema)
        return {};
    auto state = std::make_shared<TableDefState>();
    state->db = d_;
    // The catalogue's spelling is kept, not the caller's: asking for "orders" can give a handle
    // named "Orders".
    state->name = schema->name;
    return TableDef(state);
}

void TableDefCollection::Append(const TableDef& table)
{
    TableDefState& s = table.state();
    d_->Live();
    if (s.appended())
        RaiseJet(jeterr::NameInCollection);
    TableSchema schema;
    schema.name = s.name;
    for (const Field& field : s.fields)
        schema.fields.append(field.d_->def);
    for (const Index& index : s.indexes) {
        IndexDef def = index.d_->def;
        // As in IndexCollection::Append, the columns are read from the index's Field handles, so
        // changes made to them up to now are included.
        def.columns.clear();
        for (const Field& field : index.d_->fields)
            def.columns.append(IndexColumn{field.Name(), (field.Attributes() & dbDescending) != 0});
        schema.indexes.append(def);
    }
    // Must succeed before any handle is touched: if it raises, the table and its fields and
    // indexes are still a detached definition that can be corrected and appended again.
    d_->editor->CreateTable(schema);
    s.db = d_;
    // Callers may still hold these fields and indexes. Pointing their shared states at the table
    // makes them speak for the one in the file.
    for (const Field& field : s.fields) {
        field.d_->place = FieldState::Place::Table;
        field.d_->table = table.d_;
    }
    for (const Index& index : s.indexes)
        index.d_->table = table.d_;
    // The catalogue answers from here on. Clearing the lists also breaks the ring of shared
    // pointers, in which the table holds its indexes and they now hold the table, so that the
    // states can be freed.
    s.fields.clear();
    s.indexes.clear();
}

void TableDefCollection::Delete(const QString& name)
{
    const TableSchemaPtr schema = d_->FreshCatalog().Find(name);
    if (!schema)
        RaiseJet(jeterr::ItemNotFound);
    d_->editor->DropTable(schema->name);
}

} // namespace platform::db
