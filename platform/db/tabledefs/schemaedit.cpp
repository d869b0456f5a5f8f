/*
 * Carries out structure changes on the SQLite table and the catalogue together. A change reads the
 * present definition through Existing, checks its arguments, works out a target definition where
 * one is needed, and then opens a savepoint. Inside it the SQL runs first, the catalogue is
 * updated with a new generation, and Commit comes last, so an error raised on the way leaves both
 * sides as they were. Rebuild and CreateStorageIndex open no savepoint of their own and count on
 * the caller's.
 */
#include "platform/db/tabledefs/schemaedit.h"

#include "platform/db/tabledefs/catalog.h"
#include "platform/db/files/connection.h"
#include "platform/db/values/daoerrors.h"
#include "platform/db/tabledefs/fieldtypes.h"
#include "platform/db/statements/statement.h"

#include <sqlite3.h>

namespace platform::db {

namespace {

// A structure change is all or nothing, also inside a workspace transaction.
class SchemaSavepoint : public Savepoint {
public:
    // The check runs while the base class's argument is evaluated, so a read-only connection
    // raises ReadOnly before a savepoint is opened.
    explicit SchemaSavepoint(Connection& connection) : Savepoint(schemaEditWritable(connection), "kvb_schema") {}

private:
    static Connection& schemaEditWritable(Connection& connection)
    {
        if (connection.readOnly())
            RaiseJet(jeterr::ReadOnly);
        return connection;
    }
};

void schemaEditCheckField(const FieldDef& field)
{
    CheckObjectName(field.name);
    if (!IsDaoType(int(field.type)))
        RaiseJet(jeterr::InvalidFieldType);
    // Size matters for Text and Binary alone. FieldDef starts with size 0, so a Text field without
    // an explicit size is refused here.
    if ((field.type == DaoType::Text || field.type == DaoType::Binary) && (field.size < 1 || field.size > kMaxTextSize))
        RaiseJet(jeterr::InvalidArgument);
}

// The fields in the order SQLite keeps them: by OrdinalPosition, ties in their present order.
QList<FieldDef> schemaEditSortedFields(QList<FieldDef> fields)
{
    // The sort must be stable: with A at 0, B at 1 and a new C at 1 placed last, the result is A,
    // B, C.
    std::stable_sort(fields.begin(), fields.end(),
                     [](const FieldDef& a, const FieldDef& b) { return a.ordinalPosition < b.ordinalPosition; });
    return fields;
}

// Compares names by place and ignores the ordinal numbers: moving the last field from 1 to 5 keeps
// the order and gives true.
bool schemaEditSameOrder(const QList<FieldDef>& a, const QList<FieldDef>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!SameName(a[i].name, b[i].name))
            return false;
    }
    return true;
}

int schemaEditNextOrdinal(const TableSchema& table)
{
    // Ordinals may have gaps, so the highest one counts and not the number of fields: 0, 1, 5
    // gives 6, where a count of 3 would put the new field before the last one.
    int next = 0;
    for (const FieldDef& field : table.fields)
        next = std::max(next, field.ordinalPosition + 1);
    return next;
}

QByteArray schemaEditColumns(const TableSchema& table)
{
    QByteArray sql;
    for (qsizetype i = 0; i < table.fields.size(); ++i) {
        if (i > 0)
            sql += ", ";
        sql += QuoteName(table.fields[i].name) + ' ' + StorageDeclaration(table.fields[i], i == table.rowidField);
    }
    return sql;
}

} // namespace

void CheckObjectName(const QString& name)
{
    static const QString forbidden = QStringLiteral(".![]`");
    // The empty test stands first so that front() is not reached for an empty name. The length is
    // in UTF-16 units: 64 pass, 65 do not.
    bool bad = name.isEmpty() || name.size() > 64 || name.front() == QLatin1Char(' ');
    for (const QChar c : name)
        bad = bad || forbidden.contains(c) || c.unicode() < 32;
    if (bad)
        RaiseJet(jeterr::BadName, name);
}

SchemaEditor::SchemaEditor(Connection& connection, Catalog& catalog) : connection_(connection), catalog_(catalog) {}

// Returns a copy, so that callers can hold the old definition beside their target while the
// catalogue changes.
TableSchema SchemaEditor::Existing(const QString& table)
{
    catalog_.Refresh();
    const TableSchemaPtr found = catalog_.Find(table);
    if (!found)
        RaiseJet(jeterr::TableDoesNotExist, table);
    return *found;
}

// Must be called before the savepoint's Commit, so that the catalogue entry and the SQL it
// describes stand or fall together.
void SchemaEditor::Finish(const TableSchema& table)
{
    catalog_.Save(table);
    catalog_.BumpGeneration();
}

void SchemaEditor::CreateTable(const TableSchema& definition)
{
    CheckObjectName(definition.name);
    catalog_.Refresh();
    if (catalog_.Find(definition.name) || IsHiddenTable(definition.name))
        RaiseJet(jeterr::TableExists, definition.name);
    if (definition.fields.isEmpty())
        RaiseJet(jeterr::NoFields);
    TableSchema table = definition;
    for (qsizetype i = 0; i < table.fields.size(); ++i) {
        FieldDef& field = table.fields[i];
        schemaEditCheckField(field);
        // Looking back at the earlier fields is enough, since each pair is met once: the third
        // field is compared with the first and the second.
        for (qsizetype j = 0; j < i; ++j) {
            if (SameName(table.fields[j].name, field.name))
                RaiseJet(jeterr::FieldDefinedTwice);
        }
        // A field without a position takes its place in the list. A and B without one and C with 0
        // get 0, 1, 0, which sorts to A, C, B.
        if (field.ordinalPosition < 0)
            field.ordinalPosition = int(i);
    }
    table.fields = schemaEditSortedFields(table.fields);
    // Taken after the sort, because rowidField is a position in the sorted list. The first counter
    // becomes the rowid.
    table.rowidField = table.CounterField();
    // The table is first saved without indexes, then CreateIndex adds them one by one. Left in the
    // list, each would be found there by CreateIndex and refused with IndexExists.
    table.indexes.clear();
    SchemaSavepoint savepoint(connection_);
    catalog_.EnsureTables();
    connection_.Exec("CREATE TABLE " + QuoteName(table.name) + " (" + schemaEditColumns(table) + ")");
    Finish(table);
    // Has to follow Finish, since CreateIndex looks the table up in the catalogue. Its savepoints
    // nest in this one, as SQLite allows even under the same name, so a failing index takes the
    // whole table back with it.
    for (const IndexDef& index : definition.indexes)
        CreateIndex(table.name, index);
    savepoint.Commit();
}

void SchemaEditor::DropTable(const QString& name)
{
    const TableSchema table = Existing(name);
    SchemaSavepoint savepoint(connection_);
    // SQLite drops the table's indexes along with it, so they need no statement of their own.
    connection_.Exec("DROP TABLE " + QuoteName(table.name));
    catalog_.Remove(table.name);
    catalog_.BumpGeneration();
    savepoint.Commit();
}

void SchemaEditor::RenameTable(const QString& from, const QString& to)
{
    const TableSchema table = Existing(from);
    CheckObjectName(to);
    // A change of case alone, such as "Num" to "NUM", skips the test, which would otherwise find
    // the table itself and refuse the name.
    if (!SameName(from, to) && (catalog_.Find(to) || IsHiddenTable(to)))
        RaiseJet(jeterr::TableExists, to);
    SchemaSavepoint savepoint(connection_);
    connection_.Exec("ALTER TABLE " + QuoteName(table.name) + " RENAME TO " + QuoteName(to));
    catalog_.Rename(table.name, to);
    catalog_.BumpGeneration();
    savepoint.Commit();
}

void SchemaEditor::AddField(const QString& name, FieldDef field)
{
    const TableSchema current = Existing(name);
    schemaEditCheckField(field);
    if (current.FieldIndex(field.name) >= 0)
        RaiseJet(jeterr::FieldExists, field.name, current.name);
    if (field.ordinalPosition < 0)
        field.ordinalPosition = schemaEditNextOrdinal(current);
    TableSchema target = current;
    target.fields.append(field);
    target.fields = schemaEditSortedFields(target.fields);
    SchemaSavepoint savepoint(connection_);
    // ADD COLUMN puts the column last whatever its ordinal, which is why the order is looked at
    // again below.
    connection_.Exec("ALTER TABLE " + QuoteName(current.name) + " ADD COLUMN " + QuoteName(field.name) + ' '
                     + StorageDeclaration(field, false, false));
    // Rows already present get their counter from the rowid: the row with rowid 7 gets 7. The new
    // counter is an ordinary column and does not become the rowid.
    if (field.isCounter())
        connection_.Exec("UPDATE " + QuoteName(current.name) + " SET " + QuoteName(field.name) + "=rowid");
    // Describes the table as ALTER TABLE has just left it, with the new field at the end. Rebuild
    // needs this as its source, or it would not copy the new column and the counter values in it
    // would be lost.
    TableSchema added = current;
    added.fields.append(field);
    if (!field.defaultValue.isEmpty() || !schemaEditSameOrder(added.fields, target.fields))
        Rebuild(added, target);
    Finish(target);
    savepoint.Commit();
}

void SchemaEditor::DropField(const QString& name, const QString& fieldName)
{
    const TableSchema current = Existing(name);
    const int at = current.FieldIndex(fieldName);
    if (at < 0)
        RaiseJet(jeterr::ItemNotFound);
    // The index columns in the catalogue name their fields, so a field has to leave its indexes
    // first. A table's last field is refused with the same error.
    if (current.Indexed(fieldName) || current.fields.size() == 1)
        RaiseJet(jeterr::FieldInIndex);
    TableSchema target = current;
    target.fields.removeAt(at);
    // Removing a field shifts those behind it, so the rowid field is found again by name: with the
    // rowid at 2 and field 0 removed, it is now 1. Without a rowid field, value(-1) gives a
    // default FieldDef whose name matches no field, and the result stays -1.
    target.rowidField =
        current.rowidField == at ? -1 : target.FieldIndex(current.fields.value(current.rowidField).name);
    SchemaSavepoint savepoint(connection_);
    if (current.rowidField == at)
        Rebuild(current, target);
    else
        connection_.Exec("ALTER TABLE " + QuoteName(current.name) + " DROP COLUMN "
                         + QuoteName(current.fields[at].name));
    Finish(target);
    savepoint.Commit();
}

void SchemaEditor::RenameField(const QString& name, const QString& from, const QString& to)
{
    const TableSchema current = Existing(name);
    const int at = current.FieldIndex(from);
    if (at < 0)
        RaiseJet(jeterr::ItemNotFound);
    CheckObjectName(to);
    const int clash = current.FieldIndex(to);
    // A clash with the field itself is allowed, so that the case of its name can be changed.
    if (clash >= 0 && clash != at)
        RaiseJet(jeterr::FieldDefinedTwice);
    TableSchema target = current;
    const QString old = current.fields[at].name;
    target.fields[at].name = to;
    // RENAME COLUMN adjusts SQLite's own indexes, but the catalogue's index columns hold field
    // names as text and must follow here.
    for (IndexDef& index : target.indexes) {
        for (IndexColumn& column : index.columns) {
            if (SameName(column.field, old))
                column.field = to;
        }
    }
    SchemaSavepoint savepoint(connection_);
    connection_.Exec("ALTER TABLE " + QuoteName(current.name) + " RENAME COLUMN " + QuoteName(old) + " TO "
                     + QuoteName(to));
    Finish(target);
    savepoint.Commit();
}

void SchemaEditor::ChangeField(const QString& name, const QString& fieldName, const FieldDef& changed)
{
    const TableSchema current = Existing(name);
    const int at = current.FieldIndex(fieldName);
    if (at < 0)
        RaiseJet(jeterr::ItemNotFound);
    const FieldDef& before = current.fields[at];
    FieldDef after = changed;
    // The present name is kept whatever the caller passed, because Rebuild matches old and new
    // columns by name.
    after.name = before.name;
    schemaEditCheckField(after);
    // A negative position means that the field stays where it is.
    if (after.ordinalPosition < 0)
        after.ordinalPosition = before.ordinalPosition;
    TableSchema target = current;
    target.fields[at] = after;
    target.fields = schemaEditSortedFields(target.fields);
    const QString rowidName = current.rowidField >= 0 ? current.fields[current.rowidField].name : QString();
    // The rowid is given up only when the changed field is itself the rowid and stops being a
    // counter. Otherwise it is found again by name, since the sort may have moved it: with ID at 0
    // and another field moved before it, the result is 1.
    target.rowidField = after.isCounter() || !SameName(rowidName, after.name) ? target.FieldIndex(rowidName) : -1;
    // A change of size, required or allowZeroLength alone meets none of these conditions, so it
    // just saves the catalogue entry and leaves the SQLite table as it is.
    const bool rebuild = before.type != after.type || before.defaultValue != after.defaultValue
                         || before.isCounter() != after.isCounter()
                         || !schemaEditSameOrder(current.fields, target.fields);
    SchemaSavepoint savepoint(connection_);
    if (rebuild)
        Rebuild(current, target);
    Finish(target);
    savepoint.Commit();
}

// Copies the rows into a scratch table with the target's columns and puts it in the old one's
// place. The argument current must match the columns SQLite has at this moment, and target must
// bear the same table name, since the indexes are created on it.
void SchemaEditor::Rebuild(const TableSchema& current, const TableSchema& target)
{
    const QByteArray table = QuoteName(current.name);
    const QByteArray scratch = QuoteName(QStringLiteral("MSysKvbRebuild")); // hidden, no user table has it
    connection_.Exec("DROP TABLE IF EXISTS " + scratch);
    connection_.Exec("CREATE TABLE " + scratch + " (" + schemaEditColumns(target) + ")");
    QByteArray into;
    QByteArray from;
    // With a rowid field in the target, copying that column carries the rowid over. Without one
    // the rowid has to be named, or SQLite would number the rows afresh: 1, 2, 5 would become 1,
    // 2, 3.
    if (target.rowidField < 0) {
        into = "rowid";
        from = "rowid";
    }
    for (const FieldDef& field : target.fields) {
        // A field unknown to the old table cannot be selected from it and is left out of both
        // lists, which must match column for column.
        if (current.FieldIndex(field.name) < 0)
            continue;
        into += (into.isEmpty() ? "" : ", ") + QuoteName(field.name);
        from += (from.isEmpty() ? "" : ", ") + QuoteName(field.name);
    }
    connection_.Exec("INSERT INTO " + scratch + " (" + into + ") SELECT " + from + " FROM " + table);
    // Dropping the old table also drops its indexes and frees their names, so they can be created
    // again below under the same storage names, once the new table has its final name.
    connection_.Exec("DROP TABLE " + table);
    connection_.Exec("ALTER TABLE " + scratch + " RENAME TO " + table);
    for (const IndexDef& index : target.indexes)
        CreateStorageIndex(target, index);
}

// Tables and indexes share one set of names in a SQLite file, while Jet's index names repeat from
// table to table. Index "NUM" of "Orders" becomes "Orders__NUM", or "Orders__NUM_2" if that is
// taken, and so on until a name is free.
QString SchemaEditor::UniqueStorageName(const QString& table, const QString& index)
{
    const QString base = table + QStringLiteral("__") + index;
    QString candidate = base;
    for (int n = 2;; ++n) {
        StatementScope query(connection_, "SELECT 1 FROM sqlite_schema WHERE name=?1 COLLATE NOCASE");
        // The length is given in bytes, two for each UTF-16 unit. SQLITE_TRANSIENT makes SQLite
        // take its own copy of the text.
        sqlite3_bind_text16(query.get(), 1, candidate.utf16(), int(candidate.size() * 2), SQLITE_TRANSIENT);
        if (!query.Step())
            return candidate;
        candidate = base + QLatin1Char('_') + QString::number(n);
    }
}

void SchemaEditor::CreateStorageIndex(const TableSchema& table, const IndexDef& index)
{
    if (index.storageName.isEmpty())
        return;
    QByteArray columns;
    for (const IndexColumn& column : index.columns)
        columns += (columns.isEmpty() ? "" : ", ") + QuoteName(column.field) + (column.descending ? " DESC" : "");
    connection_.Exec(QByteArray(index.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + QuoteName(index.storageName)
                     + " ON " + QuoteName(table.name) + " (" + columns + ")");
}

void SchemaEditor::RestoreIndexes(const QString& name)
{
    const TableSchema table = Existing(name);
    // One savepoint covers the whole loop: if a unique index fails on duplicate rows, those made
    // before it go too. The catalogue already lists them all, so Finish is not needed.
    SchemaSavepoint savepoint(connection_);
    for (const IndexDef& index : table.indexes) {
        if (index.storageName.isEmpty())
            continue;
        StatementScope query(connection_, "SELECT 1 FROM sqlite_schema WHERE type='index' AND name=?1");
        sqlite3_bind_text16(query.get(), 1, index.storageName.utf16(), int(index.storageName.size() * 2),
                            SQLITE_TRANSIENT);
        if (!query.Step())
            CreateStorageIndex(table, index);
    }
    savepoint.Commit();
}

void SchemaEditor::CreateIndex(const QString& name, IndexDef index)
{
    const TableSchema current = Existing(name);
    CheckObjectName(index.name);
    if (current.FindIndex(index.name))
        RaiseJet(jeterr::IndexExists);
    if (index.primary && current.PrimaryIndex())
        RaiseJet(jeterr::PrimaryKeyExists);
    if (index.columns.isEmpty())
        RaiseJet(jeterr::NoFields);
    for (IndexColumn& column : index.columns) {
        const int at = current.FieldIndex(column.field);
        if (at < 0)
            RaiseJet(jeterr::ItemNotFound);
        // Takes over the table's own spelling of the field name, whatever case the caller used.
        column.field = current.fields[at].name;
    }
    // Set before the storage index is created, because CreateStorageIndex chooses CREATE UNIQUE
    // INDEX by this flag.
    if (index.primary) {
        index.unique = true;
        index.required = true;
    }
    // An ascending index on the rowid field alone needs no SQLite index, as the table is already
    // ordered by it. ID descending, or ID together with NAME, gets a real one.
    const bool onRowid = index.columns.size() == 1 && !index.columns[0].descending && current.rowidField >= 0
                         && SameName(index.columns[0].field, current.fields[current.rowidField].name);
    index.storageName = onRowid ? QString() : UniqueStorageName(current.name, index.name);
    TableSchema target = current;
    target.indexes.append(index);
    SchemaSavepoint savepoint(connection_);
    CreateStorageIndex(target, index);
    Finish(target);
    savepoint.Commit();
}

void SchemaEditor::DropIndex(const QString& name, const QString& indexName)
{
    const TableSchema current = Existing(name);
    TableSchema target = current;
    const auto found = std::find_if(target.indexes.begin(), target.indexes.end(),
                                    [&](const IndexDef& index) { return SameName(index.name, indexName); });
    if (found == target.indexes.end())
        RaiseJet(jeterr::ItemNotFound);
    // Copied before erase, which makes the iterator invalid.
    const QString storage = found->storageName;
    target.indexes.erase(found);
    SchemaSavepoint savepoint(connection_);
    // An index served by the rowid has no SQLite counterpart, so just its catalogue entry goes.
    if (!storage.isEmpty())
        connection_.Exec("DROP INDEX " + QuoteName(storage));
    Finish(target);
    savepoint.Commit();
}

} // namespace platform::db
