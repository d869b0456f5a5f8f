/*
 * Works on index handles that share an IndexState through a pointer, so each copy of a handle sees
 * the same changes. While its table pointer is null, the state holds a definition that setters
 * edit in memory; once the pointer is set, setters raise InvalidOperation and the flags are read
 * from the table's schema under def.name. The collection likewise has two sources: the handles
 * kept in TableDefState before the table is appended, the catalogue and the schema editor after.
 */
#include "platform/db/tabledefs/index.h"

#include "platform/db/values/daoerrors.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/tabledefs/objectstate.h"

namespace platform::db {

IndexDef IndexState::Current() const
{
    if (!table)
        return def;
    // The schema is kept in a local because FindIndex returns a pointer into it, which must stay
    // valid until the return copies the definition.
    const TableSchema schema = table->Schema();
    const IndexDef* found = schema.FindIndex(def.name);
    if (!found)
        RaiseJet(jeterr::InvalidObject);
    return *found;
}

IndexState& Index::state() const
{
    if (!d_)
        RaiseJet(jeterr::ObjectNotSet);
    return *d_;
}

namespace {

// Properties of an index can be set until it is appended, as in DAO.
IndexDef& indexDefinition(IndexState& state)
{
    if (state.table)
        RaiseJet(jeterr::InvalidOperation);
    return state.def;
}

} // namespace

QString Index::Name() const
{
    // The name is read without the catalogue, even after Append: it is the key by which Current()
    // finds the rest.
    return state().def.name;
}

void Index::SetName(const QString& name)
{
    indexDefinition(state()).name = name;
}

bool Index::Primary() const
{
    return state().Current().primary;
}

void Index::SetPrimary(bool primary)
{
    indexDefinition(state()).primary = primary;
}

bool Index::Unique() const
{
    return state().Current().unique;
}

void Index::SetUnique(bool unique)
{
    indexDefinition(state()).unique = unique;
}

bool Index::IgnoreNulls() const
{
    return state().Current().ignoreNulls;
}

void Index::SetIgnoreNulls(bool ignore)
{
    indexDefinition(state()).ignoreNulls = ignore;
}

bool Index::Required() const
{
    return state().Current().required;
}

void Index::SetRequired(bool required)
{
    indexDefinition(state()).required = required;
}

FieldCollection Index::Fields() const
{
    auto list = std::make_shared<FieldListState>();
    list->index = d_;
    // Called for its check alone: an empty handle raises ObjectNotSet before a collection can be
    // returned.
    state();
    return FieldCollection(list);
}

Field Index::CreateField(const QString& name, int type, int size) const
{
    state();
    return Field::Define(name, type, size);
}

int IndexCollection::Count() const
{
    const TableDefState& table = *d_->table;
    return table.appended() ? int(table.Schema().indexes.size()) : int(table.indexes.size());
}

Index IndexCollection::Item(int index) const
{
    if (index < 0 || index >= Count())
        RaiseJet(jeterr::ItemNotFound);
    const std::shared_ptr<TableDefState>& table = d_->table;
    if (!table->appended())
        return table->indexes[size_t(index)];
    // The new state carries just the name and the table. Its flags stay at their defaults, and the
    // getters go through Current() instead.
    auto state = std::make_shared<IndexState>();
    state->def.name = table->Schema().indexes[index].name;
    state->table = table;
    return Index(state);
}

Index IndexCollection::Item(const QString& name) const
{
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        Index index = Item(i);
        if (SameName(index.Name(), name))
            return index;
    }
    RaiseJet(jeterr::ItemNotFound);
}

void IndexCollection::Append(const Index& index)
{
    const std::shared_ptr<TableDefState>& table = d_->table;
    IndexState& added = index.state();
    if (added.table)
        RaiseJet(jeterr::NameInCollection);
    IndexDef def = added.def;
    // The columns come from the index's Field handles, so a field "NUM" with dbDescending set
    // becomes the column {NUM, true}.
    def.columns.clear();
    for (const Field& field : added.fields)
        def.columns.append(IndexColumn{field.Name(), (field.Attributes() & dbDescending) != 0});
    if (!table->appended()) {
        for (const Index& existing : table->indexes) {
            if (SameName(existing.Name(), def.name))
                RaiseJet(jeterr::IndexExists);
        }
        // The handle itself is stored, not def: TableDefCollection::Append reads the shared state
        // again, so properties set in between still count.
        table->indexes.push_back(index);
        return;
    }
    table->Database().editor->CreateIndex(table->name, def);
    // Set after CreateIndex has returned, so an index that was refused stays detached and can be
    // corrected.
    added.table = table;
}

void IndexCollection::Delete(const QString& name)
{
    const std::shared_ptr<TableDefState>& table = d_->table;
    if (table->appended()) {
        table->Database().editor->DropIndex(table->name, name);
        return;
    }
    const auto found = std::find_if(table->indexes.begin(), table->indexes.end(),
                                    [&](const Index& index) { return SameName(index.Name(), name); });
    if (found == table->indexes.end())
        RaiseJet(jeterr::ItemNotFound);
    table->indexes.erase(found);
}

} // namespace platform::db
