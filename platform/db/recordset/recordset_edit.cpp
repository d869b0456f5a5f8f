// Edit, AddNew, Update, CancelUpdate and Delete: the copy buffer of DAO, Jet's checks on the
// values (size of a Text, Required, zero length, Null in a primary or "disallow null" index),
// and the rows written by rowid. Several posts on one file get Jet's answers: Edit locks its
// row (3260 for the others, for their Delete too), Update writes only over the row Edit found
// (3197 otherwise), and a counter given by AddNew is never given to another post.
#include "platform/db/recordset/recordsetstate.h"

#include "platform/db/values/daoerrors.h"
#include "platform/db/files/databasefile.h"
#include "platform/db/tabledefs/fielddefaults.h"
#include "platform/db/tabledefs/fieldtypes.h"
#include "platform/db/statements/statement.h"

#include "platform/vb/variant/error.h"

#include <sqlite3.h>

#include <algorithm>

namespace platform::db {

namespace {

// What Jet refuses before writing a value of a field.
void recordsetEditCheckValue(const FieldDef& field, const Variant& value)
{
    if (value.isNull()) {
        if (field.required && !field.isCounter())
            RaiseJet(jeterr::RequiredIsNull, field.name);
        return;
    }
    if (!value.isString())
        return;
    if (field.type == DaoType::Text && value.text().size() > field.size)
        RaiseJet(jeterr::FieldTooSmall);
    if (value.text().isEmpty() && IsTextType(field.type) && !field.allowZeroLength)
        RaiseJet(jeterr::ZeroLength, field.name);
}

} // namespace

void RecordsetState::AddNew()
{
    Connection& connection = Live();
    if (!writable)
        RaiseJet(jeterr::ReadOnly);
    connection.ProbeWritable();
    LeaveEdit();
    buffer.resize(columns.size());
    for (Variant& value : buffer)
        value = Variant::Null();
    dirty.assign(columns.size(), 0);
    for (size_t i = 0; i < columns.size(); ++i) {
        const RecordsetColumn& column = columns[i];
        if (column.tableField < 0)
            continue;
        const FieldDef& field = table->fields[column.tableField];
        if (field.isCounter()) {
            // Jet numbers a new row at AddNew, so the caller can read the counter before Update.
            // While this connection holds the file (a transaction, an exclusive open) and wrote
            // nothing else, the next number follows the last one given here.
            const bool held = connection.transactionLevel() > 0 || connection.exclusive();
            if (!held || counterGeneration != connection.rowsetGeneration()) {
                counterNext = NextCounterStored();
                counterGeneration = connection.rowsetGeneration();
            }
            counterNext = ReserveCounter(counterNext);
            buffer[i] = Variant::Long(std::int32_t(counterNext));
        } else if (!field.defaultValue.isEmpty()) {
            buffer[i] = EvaluateDefault(ParseDefault(field.defaultValue), field.type);
        }
    }
    editMode = dbEditAdd;
}

void RecordsetState::Edit()
{
    Connection& connection = Live();
    if (!writable)
        RaiseJet(jeterr::ReadOnly);
    CheckCurrent();
    connection.ProbeWritable();
    LeaveEdit();
    editedRow.Take(db->file, *table, keys[size_t(pos)]);
    // Edit copies the whole row, as it stands now: when every column is a field of the table,
    // from the row the lock has just read.
    std::vector<Variant> values;
    values.reserve(columns.size());
    const bool fieldsOnly = std::all_of(columns.begin(), columns.end(),
                                        [](const RecordsetColumn& column) { return column.tableField >= 0; });
    if (keyed && fieldsOnly) {
        for (const RecordsetColumn& column : columns)
            values.push_back(ReadValue(editedRow.StoredValue(column.tableField), column.def.type, column.typed));
    } else {
        if (keyed && std::find(wanted.begin(), wanted.end(), 0) != wanted.end()) {
            std::fill(wanted.begin(), wanted.end(), 1);
            SetReadStatements();
        }
        RereadCurrent();
        for (size_t i = 0; i < columns.size(); ++i)
            values.push_back(FieldValue(int(i)));
    }
    buffer = std::move(values);
    dirty.assign(columns.size(), 0);
    editKey = keys[size_t(pos)];
    editMode = dbEditInProgress;
}

void RecordsetState::SetField(int column, const Variant& value)
{
    Live();
    if (editMode == dbEditNone)
        RaiseJet(jeterr::UpdateWithoutEdit);
    const RecordsetColumn& info = columns[size_t(column)];
    if (info.tableField < 0 || (editMode == dbEditInProgress && info.def.isCounter()))
        RaiseJet(jeterr::FieldNotUpdatable);
    buffer[size_t(column)] = CoerceToField(value, info.def.type);
    dirty[size_t(column)] = 1;
}

bool RecordsetState::CheckBeforeWrite(bool adding) const
{
    bool keyChanged = false;
    for (size_t i = 0; i < columns.size(); ++i) {
        const RecordsetColumn& column = columns[i];
        if (column.tableField < 0 || (!adding && !dirty[i]))
            continue;
        recordsetEditCheckValue(table->fields[column.tableField], buffer[i]);
        if (column.nullRefused && buffer[i].isNull())
            RaiseJet(jeterr::NullInIndex);
        keyChanged = keyChanged || column.indexed;
    }
    if (adding && !requiredElsewhere.empty())
        RaiseJet(jeterr::RequiredIsNull, table->fields[requiredElsewhere.front()].name);
    return keyChanged;
}

qint64 RecordsetState::InsertRow()
{
    Connection& connection = Live();
    if (insertSql.isEmpty()) {
        QByteArray names;
        QByteArray values;
        for (const RecordsetColumn& column : columns) {
            if (column.tableField < 0)
                continue;
            names += (names.isEmpty() ? "" : ", ") + QuoteName(table->fields[column.tableField].name);
            values += (values.isEmpty() ? "?" : ", ?");
        }
        insertSql = "INSERT INTO " + QuoteName(table->name) + " (" + names + ") VALUES (" + values + ")";
    }
    // An action query of another post may have taken the counter AddNew gave: Jet never
    // answers 3022 on a counter, so the row takes the next free one.
    for (int attempt = 0;; ++attempt) {
        try {
            StatementScope insert(connection, insertSql);
            boundTexts.resize(columns.size());
            int parameter = 0;
            for (size_t i = 0; i < columns.size(); ++i) {
                if (columns[i].tableField >= 0)
                    BindValue(insert.get(), ++parameter, buffer[i], boundTexts[i]);
            }
            insert.Run();
            break;
        } catch (const platform::Error& error) {
            if (error.number() != jeterr::DuplicateKey || attempt == 3 || !CounterTaken())
                throw;
        }
        counterNext = ReserveCounter(NextCounterStored());
        buffer[size_t(counterColumn)] = Variant::Long(std::int32_t(counterNext));
    }
    if (counterColumn >= 0)
        counterNext = std::max(counterNext, qint64(buffer[size_t(counterColumn)].number()) + 1);
    return sqlite3_last_insert_rowid(connection.handle());
}

void RecordsetState::UpdateRow()
{
    QByteArray assignments;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (dirty[i])
            assignments +=
                (assignments.isEmpty() ? "" : ", ") + QuoteName(table->fields[columns[i].tableField].name) + "=?";
    }
    if (assignments.isEmpty())
        return;
    Connection& connection = Live();
    StatementScope update(connection, "UPDATE " + QuoteName(table->name) + " SET " + assignments + " WHERE rowid=?"
                                          + editedRow.UnchangedCondition());
    int parameter = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (dirty[i])
            BindValue(update.get(), ++parameter, buffer[i]);
    }
    sqlite3_bind_int64(update.get(), ++parameter, editKey);
    editedRow.BindUnchanged(update.get(), parameter + 1);
    if (update.Run() != 0)
        return;
    StatementScope exists(connection, "SELECT 1 FROM " + QuoteName(table->name) + " WHERE rowid=?1");
    sqlite3_bind_int64(exists.get(), 1, editKey);
    if (!exists.Step())
        RaiseJet(jeterr::RecordDeleted);
    RaiseJet(jeterr::WriteConflict);
}

qint64 RecordsetState::ReserveCounter(qint64 atLeast)
{
    OpenLock* lock = db->file->lock.get();
    if (!lock)
        return atLeast;
    const Connection& connection = Live();
    const bool held = connection.transactionLevel() > 0 || connection.exclusive();
    // The counter read again from the file follows every row written, whatever the file says.
    if (held && !lock->HoldsCounter(counterTable))
        atLeast = std::max(atLeast, NextCounterStored());
    return lock->ReserveCounter(counterTable, atLeast, held);
}

qint64 RecordsetState::NextCounterStored()
{
    StatementScope next(Live(), counterMaxSql);
    return next.Step() ? sqlite3_column_int64(next.get(), 0) + 1 : 1;
}

bool RecordsetState::CounterTaken()
{
    if (counterColumn < 0)
        return false;
    const QString& field = table->fields[columns[size_t(counterColumn)].tableField].name;
    StatementScope taken(Live(), "SELECT 1 FROM " + QuoteName(table->name) + " WHERE " + QuoteName(field) + "=?1");
    BindValue(taken.get(), 1, buffer[size_t(counterColumn)]);
    return taken.Step();
}

void RecordsetState::Update()
{
    Connection& connection = Live();
    if (editMode == dbEditNone)
        RaiseJet(jeterr::UpdateWithoutEdit);
    const bool adding = editMode == dbEditAdd;
    const bool keyChanged = CheckBeforeWrite(adding);
    // A dynaset shows its new rows after all the others: list them all before adding one.
    if (adding && type != dbOpenTable)
        ListAll();
    const bool blockCurrent = blockGeneration == connection.generation();
    const bool keysCurrent = keysGeneration == connection.rowsetGeneration();
    const bool counterCurrent = adding && counterColumn >= 0 && counterGeneration == connection.rowsetGeneration();
    qint64 key = editKey;
    if (adding)
        key = InsertRow();
    else
        UpdateRow();

    if (adding || keyChanged)
        connection.NoteRowsetChange();
    else
        connection.NoteChange();
    // This recordset knows what it wrote: what it keeps stays good.
    if (counterCurrent)
        counterGeneration = connection.rowsetGeneration();
    if (blockCurrent)
        blockGeneration = connection.generation();
    if (keysCurrent)
        keysGeneration = connection.rowsetGeneration();
    if (adding && type == dbOpenTable) {
        // In rowid order a new rowid beyond those listed takes its place when reached; elsewhere
        // the new row takes its place in the index order when next needed.
        if (lazy && keysCurrent && key > lastKey) {
            if (complete) {
                keys.push_back(key);
                lastKey = key;
            }
        } else {
            keysStale = true;
        }
    } else if (adding) {
        keys.push_back(key);
        ++addedHere;
        if (positionsValid)
            positions.insert(key, qsizetype(keys.size()) - 1);
        if (!keyed) {
            copies.AppendEmpty();
            for (size_t i = 0; i < columns.size(); ++i)
                copies.Set(copies.rows() - 1, int(i), buffer[i]);
        }
    } else {
        // The edit buffer holds the whole row as written: a kept row takes every value of it.
        const bool blockRow = keyed && currentRow >= 0 && HasCurrent() && keys[size_t(pos)] == editKey;
        for (size_t i = 0; i < columns.size(); ++i) {
            if (blockRow)
                block.Set(currentRow, int(i), buffer[i]);
            else if (!keyed && dirty[i])
                copies.Set(pos, int(i), buffer[i]);
        }
        keysStale = keysStale || (type == dbOpenTable && keyChanged);
    }
    lastModified = QByteArray(reinterpret_cast<const char*>(&key), sizeof key);
    LeaveEdit();
}

void RecordsetState::CancelUpdate()
{
    Live();
    if (editMode == dbEditNone)
        RaiseJet(jeterr::UpdateWithoutEdit);
    LeaveEdit();
}

void RecordsetState::Delete()
{
    Connection& connection = Live();
    if (!writable)
        RaiseJet(jeterr::ReadOnly);
    CheckCurrent();
    LeaveEdit();
    const qint64 key = keys[size_t(pos)];
    const std::shared_ptr<DatabaseFile>& file = db->file;
    if (file->lock && file->lock->RowLockedElsewhere(table->name.toUtf8(), key))
        RaiseJet(jeterr::RecordLocked);
    const bool blockCurrent = blockGeneration == connection.generation();
    const bool keysCurrent = keysGeneration == connection.rowsetGeneration();
    StatementScope remove(connection, "DELETE FROM " + QuoteName(table->name) + " WHERE rowid=?1");
    sqlite3_bind_int64(remove.get(), 1, key);
    if (remove.Run() == 0)
        RaiseJet(jeterr::RecordDeleted);
    connection.NoteRowsetChange();
    if (blockCurrent)
        blockGeneration = connection.generation();
    if (keysCurrent)
        keysGeneration = connection.rowsetGeneration();
    keys[size_t(pos)] = kDeletedKey;
    positions.remove(key);
    ++deletedHere;
    currentDeleted = true;
}

} // namespace platform::db
