/*
 * Loads table definitions from SQLite's schema, lays the rows of the MSysKvb tables over them, and
 * keeps the result until the file's version moves. An operation calls Refresh first, which
 * compares version_ with what ReadVersion finds and empties tables_ and names_ on a difference;
 * Find and TableNames then answer from memory or fill it. Save, Remove and Rename write rows but
 * leave what is kept in memory alone. BumpGeneration completes a change: it moves the number other
 * connections compare and calls Forget here.
 */
#include "platform/db/tabledefs/catalog.h"

#include "platform/db/files/connection.h"
#include "platform/db/tabledefs/fieldtypes.h"
#include "platform/db/statements/statement.h"

#include <sqlite3.h>

namespace platform::db {

namespace {

// Joins the column items in the stored Fields text. Encoding and decoding share it, so with
// another value the rows that files already hold would no longer split.
constexpr char16_t kCatalogSeparator = 0x1f;

// A NULL column comes back as a null pointer with 0 bytes, which reads as an empty string.
QString catalogText(sqlite3_stmt* statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                             sqlite3_column_bytes(statement, column));
}

// The length is in bytes, two for each UTF-16 unit: "NUM" binds 6. SQLITE_TRANSIENT has SQLite
// copy the text, so a temporary such as the encoded column list may be passed.
void catalogBindText(sqlite3_stmt* statement, int index, const QString& text)
{
    sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
}

// "A:NUM<sep>D:DATE": each column of an index with its direction.
QString catalogEncodeColumns(const QList<IndexColumn>& columns)
{
    QStringList items;
    for (const IndexColumn& column : columns)
        items << (column.descending ? QStringLiteral("D:") : QStringLiteral("A:")) + column.field;
    return items.join(QChar(kCatalogSeparator));
}

// "D:DATE" becomes DATE, descending, with mid(2) dropping the prefix. An empty text gives an empty
// list, as empty parts are skipped.
QList<IndexColumn> catalogDecodeColumns(const QString& text)
{
    QList<IndexColumn> columns;
    for (const QString& item : text.split(QChar(kCatalogSeparator), Qt::SkipEmptyParts))
        columns.append(IndexColumn{item.mid(2), item.startsWith(QLatin1String("D:"))});
    return columns;
}

} // namespace

bool IsHiddenTable(const QString& name)
{
    return name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)
           || name.startsWith(QLatin1String("MSysKvb"), Qt::CaseInsensitive);
}

Catalog::Catalog(Connection& connection) : connection_(connection) {}

// Asks the file each time instead of relying on catalogue_. EnsureTables creates MSysKvbInfo after
// the other two tables, so finding it stands for all three.
bool Catalog::HasCatalogue()
{
    StatementScope query(connection_, "SELECT 1 FROM sqlite_schema WHERE type='table' AND name='MSysKvbInfo'");
    return query.Step();
}

// catalogue_ selects the statement, because one that names MSysKvbInfo cannot be prepared in a
// file without that table.
Catalog::Version Catalog::ReadVersion()
{
    // One statement, so the check costs one look at the file's locks.
    static const QByteArray withCatalogue = "SELECT (SELECT schema_version FROM pragma_schema_version), "
                                            "(SELECT Value FROM MSysKvbInfo WHERE Name='generation')";
    // The constant 0 gives both statements the same two columns, so the reading below serves
    // either.
    static const QByteArray withoutCatalogue = "SELECT schema_version, 0 FROM pragma_schema_version";
    Version version;
    {
        StatementScope query(connection_, catalogue_ ? withCatalogue : withoutCatalogue);
        if (query.Step()) {
            version.schema = sqlite3_column_int64(query.get(), 0);
            version.generation = sqlite3_column_int64(query.get(), 1);
        }
    }
    // The catalogue tables come or go only with a schema change, so the file is asked about them
    // only then. On a first look version_.schema is -1 and catalogue_ is false: a file at schema
    // 12, generation 3 reads as 12 and 0, the flag flips, and the second read gives 12 and 3.
    if (version.schema != version_.schema && catalogue_ != HasCatalogue()) {
        catalogue_ = !catalogue_;
        return ReadVersion();
    }
    return version;
}

void Catalog::Refresh()
{
    // Inside this connection's write transaction no other connection can change the file; only
    // this one can, and it says so through its structure serial.
    const bool writing = connection_.transactionLevel() > 0 && !connection_.readOnly();
    // The held version counts only for the same write transaction: between two of them another
    // connection may have committed a change.
    if (writing && versionHeld_ && heldTransaction_ == connection_.writeTransactionSerial()
        && heldStructure_ == connection_.structureSerial())
        return;
    const Version now = ReadVersion();
    // Outside a write transaction another connection may change the file at any moment, so the
    // version is not held and the next call reads it again.
    versionHeld_ = writing;
    heldTransaction_ = connection_.writeTransactionSerial();
    heldStructure_ = connection_.structureSerial();
    if (now == version_)
        return;
    // Only a moved schema drops the connection's statements; a generation that moves alone drops
    // just the definitions.
    if (now.schema != version_.schema)
        connection_.ForgetStatements();
    tables_.clear();
    names_.reset();
    ++epoch_;
    version_ = now;
}

// Setting version_ back to -1 and -1 makes the next Refresh see a difference and reload, and
// clearing versionHeld_ keeps its early return from skipping that comparison.
void Catalog::Forget()
{
    versionHeld_ = false;
    tables_.clear();
    names_.reset();
    ++epoch_;
    version_ = Version();
    // A rollback may have taken the catalogue tables away: the next look at the version asks the
    // file again (not now, so a rollback after a failure reads nothing of a file the engine may
    // still have to put back).
    catalogue_ = false;
}

// Does not check the version itself: without a Refresh earlier in the operation, an outdated
// definition can come back. The key is in upper case, so "Orders" and "ORDERS" share one entry.
TableSchemaPtr Catalog::Find(const QString& table)
{
    const QString key = table.toUpper();
    auto found = tables_.constFind(key);
    if (found != tables_.constEnd())
        return *found;
    // A missing or hidden table is kept as a null entry, so asking for it again runs no query
    // until the entry is dropped.
    TableSchemaPtr loaded = IsHiddenTable(table) ? nullptr : Load(table);
    tables_.insert(key, loaded);
    return loaded;
}

// Builds the schema in layers: the stored name, the columns by their declared types, then the
// catalogue's rows, which win where they exist.
TableSchemaPtr Catalog::Load(const QString& table)
{
    auto schema = std::make_shared<TableSchema>();
    {
        StatementScope query(connection_,
                             "SELECT name FROM sqlite_schema WHERE type='table' AND name=?1 COLLATE NOCASE");
        catalogBindText(query.get(), 1, table);
        if (!query.Step())
            return nullptr;
        // Takes the spelling the file holds, whatever case the caller used; the queries below bind
        // this one.
        schema->name = catalogText(query.get(), 0);
    }
    int keyColumns = 0;
    int integerKey = -1;
    {
        StatementScope query(connection_, "SELECT name, type, pk FROM pragma_table_info(?1) ORDER BY cid");
        catalogBindText(query.get(), 1, schema->name);
        while (query.Step()) {
            const QString declaration = catalogText(query.get(), 1);
            const int key = sqlite3_column_int(query.get(), 2);
            if (key > 0) {
                ++keyColumns;
                // SQLite makes a key column an alias of the rowid only when its type is exactly
                // INTEGER, so a key declared LONG INTEGER does not count. The index is taken
                // before the append, so it is this column's own position.
                if (declaration.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                    integerKey = int(schema->fields.size());
            }
            FieldDef field = FieldFromDeclaration(catalogText(query.get(), 0), declaration, false);
            field.ordinalPosition = int(schema->fields.size());
            schema->fields.append(field);
        }
    }
    // With PRIMARY KEY(A, B) keyColumns is 2 and neither column stands for the rowid, even if A is
    // INTEGER. A single INTEGER key is rebuilt as a counter, which replaces the whole FieldDef, so
    // its position has to be set again.
    if (keyColumns == 1 && integerKey >= 0) {
        schema->rowidField = integerKey;
        FieldDef& counter = schema->fields[integerKey];
        counter = FieldFromDeclaration(counter.name, QString(), true);
        counter.ordinalPosition = integerKey;
    }
    // Without the catalogue the declared types stand and the schema lists no indexes, since these
    // are read from MSysKvbIndexes alone.
    if (!HasCatalogue())
        return schema;
    {
        StatementScope query(connection_,
                             "SELECT FieldName, Type, Size, Attributes, AllowZeroLength, Required, DefaultValue, "
                             "OrdinalPosition FROM MSysKvbFields WHERE TableName=?1");
        catalogBindText(query.get(), 1, schema->name);
        while (query.Step()) {
            const int at = schema->FieldIndex(catalogText(query.get(), 0));
            // A row for a column the table does not have, or with an unknown type number, is
            // passed over; the column then keeps the reading of its declaration.
            if (at < 0 || !IsDaoType(sqlite3_column_int(query.get(), 1)))
                continue;
            FieldDef& field = schema->fields[at];
            field.type = DaoType(sqlite3_column_int(query.get(), 1));
            field.size = sqlite3_column_int(query.get(), 2);
            field.attributes = sqlite3_column_int(query.get(), 3);
            field.allowZeroLength = sqlite3_column_int(query.get(), 4) != 0;
            field.required = sqlite3_column_int(query.get(), 5) != 0;
            field.defaultValue = catalogText(query.get(), 6);
            field.ordinalPosition = sqlite3_column_int(query.get(), 7);
        }
    }
    {
        // Ordering by rowid returns the indexes in the order Save inserted them.
        StatementScope query(connection_,
                             "SELECT IndexName, StorageName, Fields, IsPrimary, IsUnique, IgnoreNulls, IsRequired "
                             "FROM MSysKvbIndexes WHERE TableName=?1 ORDER BY rowid");
        catalogBindText(query.get(), 1, schema->name);
        while (query.Step()) {
            IndexDef index;
            index.name = catalogText(query.get(), 0);
            index.storageName = catalogText(query.get(), 1);
            index.columns = catalogDecodeColumns(catalogText(query.get(), 2));
            index.primary = sqlite3_column_int(query.get(), 3) != 0;
            index.unique = sqlite3_column_int(query.get(), 4) != 0;
            index.ignoreNulls = sqlite3_column_int(query.get(), 5) != 0;
            index.required = sqlite3_column_int(query.get(), 6) != 0;
            schema->indexes.append(index);
        }
    }
    return schema;
}

QStringList Catalog::TableNames()
{
    // The optional tells an empty list already read from one not read yet. As with Find, the
    // answer is only as fresh as the last Refresh.
    if (names_)
        return *names_;
    QStringList names;
    StatementScope query(connection_, "SELECT name FROM sqlite_schema WHERE type='table'");
    while (query.Step()) {
        const QString name = catalogText(query.get(), 0);
        if (!IsHiddenTable(name))
            names << name;
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    names_ = names;
    return names;
}

void Catalog::EnsureTables()
{
    if (HasCatalogue())
        return;
    // IF NOT EXISTS lets this complete a catalogue that lacks only MSysKvbInfo, keeping the rows
    // of the other tables.
    connection_.Exec("CREATE TABLE IF NOT EXISTS MSysKvbFields(TableName TEXT NOT NULL COLLATE NOCASE, "
                     "FieldName TEXT NOT NULL COLLATE NOCASE, Type INTEGER, Size INTEGER, Attributes INTEGER, "
                     "AllowZeroLength INTEGER, Required INTEGER, DefaultValue TEXT, OrdinalPosition INTEGER, "
                     "PRIMARY KEY(TableName, FieldName));"
                     "CREATE TABLE IF NOT EXISTS MSysKvbIndexes(TableName TEXT NOT NULL COLLATE NOCASE, "
                     "IndexName TEXT NOT NULL COLLATE NOCASE, StorageName TEXT, Fields TEXT, IsPrimary INTEGER, "
                     "IsUnique INTEGER, IgnoreNulls INTEGER, IsRequired INTEGER, UNIQUE(TableName, IndexName));"
                     "CREATE TABLE IF NOT EXISTS MSysKvbInfo(Name TEXT PRIMARY KEY, Value);"
                     "INSERT OR IGNORE INTO MSysKvbInfo(Name, Value) VALUES('generation', 0);");
    // From now on ReadVersion takes the generation from the file instead of the constant 0.
    catalogue_ = true;
}

// Deletes before it inserts, so fields and indexes gone from the definition leave no rows behind
// and the unique keys meet no duplicate. It opens no transaction of its own: the delete and the
// inserts stand or fall together only inside the caller's.
void Catalog::Save(const TableSchema& table)
{
    EnsureTables();
    Remove(table.name);
    connection_.NoteStructureChange();
    {
        StatementScope insert(connection_, "INSERT INTO MSysKvbFields(TableName, FieldName, Type, Size, Attributes, "
                                           "AllowZeroLength, Required, DefaultValue, OrdinalPosition) "
                                           "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
        for (const FieldDef& field : table.fields) {
            sqlite3_stmt* s = insert.get();
            catalogBindText(s, 1, table.name);
            catalogBindText(s, 2, field.name);
            sqlite3_bind_int(s, 3, int(field.type));
            sqlite3_bind_int(s, 4, field.size);
            sqlite3_bind_int(s, 5, field.attributes);
            sqlite3_bind_int(s, 6, field.allowZeroLength);
            sqlite3_bind_int(s, 7, field.required);
            catalogBindText(s, 8, field.defaultValue);
            sqlite3_bind_int(s, 9, field.ordinalPosition);
            insert.Run();
            // SQLite refuses new bindings on a stepped statement until it is reset. Each pass
            // binds all nine parameters again, so no value carries over from the field before.
            sqlite3_reset(s);
        }
    }
    StatementScope insert(connection_,
                          "INSERT INTO MSysKvbIndexes(TableName, IndexName, StorageName, Fields, IsPrimary, "
                          "IsUnique, IgnoreNulls, IsRequired) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    for (const IndexDef& index : table.indexes) {
        sqlite3_stmt* s = insert.get();
        catalogBindText(s, 1, table.name);
        catalogBindText(s, 2, index.name);
        catalogBindText(s, 3, index.storageName);
        catalogBindText(s, 4, catalogEncodeColumns(index.columns));
        sqlite3_bind_int(s, 5, index.primary);
        sqlite3_bind_int(s, 6, index.unique);
        sqlite3_bind_int(s, 7, index.ignoreNulls);
        sqlite3_bind_int(s, 8, index.required);
        insert.Run();
        sqlite3_reset(s);
    }
}

// TableName is declared NOCASE, so the rows match in any case. Only catalogue rows go; the SQLite
// table itself is not touched.
void Catalog::Remove(const QString& table)
{
    if (!HasCatalogue())
        return;
    connection_.NoteStructureChange();
    for (const char* sql :
         {"DELETE FROM MSysKvbFields WHERE TableName=?1", "DELETE FROM MSysKvbIndexes WHERE TableName=?1"}) {
        StatementScope remove(connection_, sql);
        catalogBindText(remove.get(), 1, table);
        remove.Run();
    }
}

// Moves the rows to the new name and leaves index storage names as they are. Rows already under
// that name with the same field or index name would violate the unique keys, so they must be gone
// first.
void Catalog::Rename(const QString& from, const QString& to)
{
    if (!HasCatalogue())
        return;
    connection_.NoteStructureChange();
    for (const char* sql : {"UPDATE MSysKvbFields SET TableName=?2 WHERE TableName=?1",
                            "UPDATE MSysKvbIndexes SET TableName=?2 WHERE TableName=?1"}) {
        StatementScope update(connection_, sql);
        catalogBindText(update.get(), 1, from);
        catalogBindText(update.get(), 2, to);
        update.Run();
    }
}

// Belongs after Save, Remove or Rename: changed rows do not move SQLite's schema version, so the
// generation is what shows another connection that its definitions are old. When 4 becomes 5 here,
// the next Refresh there finds 5 against its 4 and reloads.
void Catalog::BumpGeneration()
{
    EnsureTables();
    StatementScope bump(connection_, "UPDATE MSysKvbInfo SET Value=Value+1 WHERE Name='generation'");
    bump.Run();
    connection_.NoteStructureChange();
    Forget();
}

} // namespace platform::db
