/*
 * Gives fields one interface over three sources: a definition still in memory, a field of an
 * appended table, and a column of a recordset. A Field is a shared handle on a FieldState, whose
 * place decides where a call goes. Most reads pass through Current(), which looks the definition
 * up again for tables and recordsets; setters change the state itself, go through the schema
 * editor, or raise InvalidOperation. FieldCollection picks its source in a fixed order: recordset,
 * then index, then table. Append turns a defined field into a table field by changing the state
 * its handles share.
 */
#include "platform/db/recordset/field.h"

#include "platform/db/values/daoerrors.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/tabledefs/fieldtypes.h"
#include "platform/db/tabledefs/objectstate.h"
#include "platform/db/recordset/recordsetstate.h"

namespace platform::db {

namespace {

// Changes one property of a field of an appended table through the schema editor.
template <typename Change>
void fieldChangeInTable(FieldState& state, Change change)
{
    // The editor takes a whole definition, so the change starts from the table's present one.
    // state.def won't do: TableField fills in only its name, and the other properties would fall
    // back to defaults.
    FieldDef changed = state.Current();
    change(changed);
    state.table->Database().editor->ChangeField(state.table->name, state.def.name, changed);
}

} // namespace

FieldDef FieldState::Current() const
{
    switch (place) {
    case Place::Table: {
        // Looked up by name on each call, so changes made through another handle show here. A
        // field dropped or renamed elsewhere is no longer found and raises InvalidObject.
        const TableSchema schema = table->Schema();
        const int at = schema.FieldIndex(def.name);
        if (at < 0)
            RaiseJet(jeterr::InvalidObject);
        return schema.fields[at];
    }
    case Place::Recordset: {
        recordset->Live();
        const RecordsetColumn& info = recordset->columns[size_t(column)];
        // A copy, so the flag added below never reaches the recordset's own columns. A computed
        // column has tableField below 0 and doesn't get dbUpdatableField, even in a writable
        // recordset.
        FieldDef current = info.def;
        if (recordset->writable && info.tableField >= 0)
            current.attributes |= dbUpdatableField;
        return current;
    }
    default:
        return def;
    }
}

// Keeps only the table and the name; Current() fetches the rest when asked.
Field TableField(const std::shared_ptr<TableDefState>& table, const QString& name)
{
    auto state = std::make_shared<FieldState>();
    state->place = FieldState::Place::Table;
    state->table = table;
    state->def.name = name;
    return Field(state);
}

// Copies the column's name and direction. The handle has no link back to the index it came from.
Field IndexField(const IndexColumn& column)
{
    auto state = std::make_shared<FieldState>();
    state->place = FieldState::Place::IndexField;
    state->def.name = column.field;
    state->def.attributes = column.descending ? dbDescending : 0;
    return Field(state);
}

// Stores the column's number, not a value, so the same Field follows the recordset from row to
// row. It also keeps the recordset's state alive.
Field RecordsetField(const std::shared_ptr<RecordsetState>& recordset, int column)
{
    auto state = std::make_shared<FieldState>();
    state->place = FieldState::Place::Recordset;
    state->recordset = recordset;
    state->column = column;
    return Field(state);
}

Field Field::Define(const QString& name, int type, int size)
{
    auto state = std::make_shared<FieldState>();
    state->def.name = name;
    // Type 0 means a name alone: type, size and attributes stay at FieldDef's defaults, and a size
    // passed with it is ignored.
    if (type != 0) {
        if (!IsDaoType(type))
            RaiseJet(jeterr::InvalidFieldType);
        state->def.type = DaoType(type);
        state->def.attributes = DefaultAttributes(state->def.type);
        // Text with size 0 gets the default of 50, Text with size 20 keeps 20, and another type
        // with size 0 gets its FixedSize. A nonzero size is kept for other types too.
        state->def.size = state->def.type == DaoType::Text && size == 0 ? kDaoDefaultTextSize
                          : size != 0                                   ? size
                                                                        : FixedSize(state->def.type);
    }
    return Field(state);
}

FieldState& Field::state() const
{
    if (!d_)
        RaiseJet(jeterr::ObjectNotSet);
    return *d_;
}

// A table field answers with the name in its handle, without reading the schema, so this works
// even where Current() would raise.
QString Field::Name() const
{
    return state().place == FieldState::Place::Table ? state().def.name : state().Current().name;
}

void Field::SetName(const QString& name)
{
    FieldState& s = state();
    switch (s.place) {
    case FieldState::Place::Table:
        // The editor goes first: if the rename raises, the handle keeps the old name, which still
        // finds the field. Copies of this Field share the new name; handles obtained separately
        // keep the old one.
        s.table->Database().editor->RenameField(s.table->name, s.def.name, name);
        s.def.name = name;
        return;
    case FieldState::Place::Recordset:
        RaiseJet(jeterr::InvalidOperation);
    default:
        s.def.name = name;
    }
}

int Field::Type() const
{
    return int(state().Current().type);
}

int Field::Size() const
{
    return state().Current().size;
}

// The size can be set only before Append; once the field is in an appended table this raises.
void Field::SetSize(int size)
{
    FieldState& s = state();
    if (s.place != FieldState::Place::Defined)
        RaiseJet(jeterr::InvalidOperation);
    s.def.size = size;
}

int Field::Attributes() const
{
    return state().Current().attributes;
}

void Field::SetAttributes(int attributes)
{
    FieldState& s = state();
    // Index fields are let in as well, because their attributes carry dbDescending.
    if (s.place != FieldState::Place::Defined && s.place != FieldState::Place::IndexField)
        RaiseJet(jeterr::InvalidOperation);
    s.def.attributes = attributes;
}

bool Field::AllowZeroLength() const
{
    return state().Current().allowZeroLength;
}

void Field::SetAllowZeroLength(bool allow)
{
    FieldState& s = state();
    if (s.place == FieldState::Place::Table)
        fieldChangeInTable(s, [allow](FieldDef& def) { def.allowZeroLength = allow; });
    else if (s.place == FieldState::Place::Defined)
        s.def.allowZeroLength = allow;
    else
        RaiseJet(jeterr::InvalidOperation);
}

bool Field::Required() const
{
    return state().Current().required;
}

void Field::SetRequired(bool required)
{
    FieldState& s = state();
    if (s.place == FieldState::Place::Table)
        fieldChangeInTable(s, [required](FieldDef& def) { def.required = required; });
    else if (s.place == FieldState::Place::Defined)
        s.def.required = required;
    else
        RaiseJet(jeterr::InvalidOperation);
}

QString Field::DefaultValue() const
{
    return state().Current().defaultValue;
}

void Field::SetDefaultValue(const QString& value)
{
    FieldState& s = state();
    if (s.place == FieldState::Place::Table)
        fieldChangeInTable(s, [&value](FieldDef& def) { def.defaultValue = value; });
    else if (s.place == FieldState::Place::Defined)
        s.def.defaultValue = value;
    else
        RaiseJet(jeterr::InvalidOperation);
}

int Field::OrdinalPosition() const
{
    // A negative position means none has been chosen yet; callers see 0 instead, so -1 reads as 0.
    return std::max(0, state().Current().ordinalPosition);
}

void Field::SetOrdinalPosition(int position)
{
    FieldState& s = state();
    if (s.place == FieldState::Place::Table)
        fieldChangeInTable(s, [position](FieldDef& def) { def.ordinalPosition = position; });
    else if (s.place == FieldState::Place::Defined)
        s.def.ordinalPosition = position;
    else
        RaiseJet(jeterr::InvalidOperation);
}

QString Field::SourceTable() const
{
    const FieldState& s = state();
    if (s.place == FieldState::Place::Recordset)
        return s.recordset->columns[size_t(s.column)].table;
    return s.place == FieldState::Place::Table ? s.table->name : QString();
}

QString Field::SourceField() const
{
    const FieldState& s = state();
    if (s.place == FieldState::Place::Recordset)
        return s.recordset->columns[size_t(s.column)].field;
    return s.place == FieldState::Place::Table ? s.def.name : QString();
}

Variant Field::Value() const
{
    const FieldState& s = state();
    if (s.place != FieldState::Place::Recordset)
        RaiseJet(jeterr::InvalidOperation);
    return s.recordset->FieldValue(s.column);
}

// Writes into the recordset's edit buffer, not the file: SetField raises UpdateWithoutEdit outside
// Edit and AddNew, and the value waits there for Update.
void Field::SetValue(const Variant& value)
{
    const FieldState& s = state();
    if (s.place != FieldState::Place::Recordset)
        RaiseJet(jeterr::InvalidOperation);
    s.recordset->SetField(s.column, value);
}

int FieldCollection::Count() const
{
    const FieldListState& s = *d_;
    if (s.recordset) {
        s.recordset->Live();
        return int(s.recordset->columns.size());
    }
    // An index with a table is read from its current definition; one still being built has only
    // its own list of fields. The table below is split the same way by appended().
    if (s.index)
        return s.index->table ? int(s.index->Current().columns.size()) : int(s.index->fields.size());
    return s.table->appended() ? int(s.table->Schema().fields.size()) : int(s.table->fields.size());
}

Field FieldCollection::Item(int index) const
{
    if (index < 0 || index >= Count())
        RaiseJet(jeterr::ItemNotFound);
    const FieldListState& s = *d_;
    if (s.recordset)
        return RecordsetField(s.recordset, index);
    // A pending index or table hands out the stored Field itself, so setting a property on it
    // changes the definition being built. Appended ones give a new handle on each call, and two of
    // those for the same field don't compare equal.
    if (s.index)
        return s.index->table ? IndexField(s.index->Current().columns[index]) : s.index->fields[size_t(index)];
    return s.table->appended() ? TableField(s.table, s.table->Schema().fields[index].name)
                               : s.table->fields[size_t(index)];
}

Field FieldCollection::Item(QAnyStringView name) const
{
    const FieldListState& s = *d_;
    if (s.recordset)
        return RecordsetField(s.recordset, s.recordset->Column(name));
    const int at = Position(name);
    if (at < 0)
        RaiseJet(jeterr::ItemNotFound);
    return Item(at);
}

bool FieldCollection::Contains(QAnyStringView name) const
{
    return Position(name) >= 0;
}

int FieldCollection::Position(QAnyStringView name) const
{
    const FieldListState& s = *d_;
    // A recordset finds its column by the name key it keeps, without building each field.
    if (s.recordset) {
        s.recordset->Live();
        return s.recordset->ColumnIndex(name);
    }
    // Goes through Item(), so pending and appended fields are compared alike. For an appended
    // table each step calls Schema() again, which counts when this is called in a loop.
    const int count = Count();
    for (int i = 0; i < count; ++i) {
        if (QAnyStringView::compare(Item(i).Name(), name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void FieldCollection::Append(const Field& field)
{
    const FieldListState& s = *d_;
    // A reference to the shared state: although field is const, the changes below show in the
    // caller's own handle.
    FieldState& added = field.state();
    if (s.recordset || (s.index && s.index->table) || added.place == FieldState::Place::Table
        || added.place == FieldState::Place::Recordset)
        RaiseJet(jeterr::InvalidOperation);
    if (s.index) {
        s.index->fields.push_back(field);
        return;
    }
    if (s.table->appended()) {
        // AddField comes before the change of place: if it raises, the field remains a defined one
        // and can be appended again. Afterwards the caller's handle reads and changes the table
        // directly.
        s.table->Database().editor->AddField(s.table->name, added.def);
        added.place = FieldState::Place::Table;
        added.table = s.table;
        return;
    }
    for (const Field& existing : s.table->fields) {
        if (SameName(existing.state().def.name, added.def.name))
            RaiseJet(jeterr::FieldDefinedTwice);
    }
    // A field without a position goes last: with two fields already in the list, the third gets 2.
    // An explicit position is kept, even if another field has the same.
    if (added.def.ordinalPosition < 0)
        added.def.ordinalPosition = int(s.table->fields.size());
    s.table->fields.push_back(field);
}

void FieldCollection::Delete(const QString& name)
{
    const FieldListState& s = *d_;
    if (s.recordset || (s.index && s.index->table))
        RaiseJet(jeterr::InvalidOperation);
    // The index is tested first, since s.table is used only when the collection belongs to neither
    // a recordset nor an index.
    if (!s.index && s.table->appended()) {
        s.table->Database().editor->DropField(s.table->name, name);
        return;
    }
    // Only the list's handle is erased; a Field the caller still holds stays usable as a
    // definition.
    std::vector<Field>& fields = s.index ? s.index->fields : s.table->fields;
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [&](const Field& field) { return SameName(field.state().def.name, name); });
    if (found == fields.end())
        RaiseJet(jeterr::ItemNotFound);
    fields.erase(found);
}

} // namespace platform::db
