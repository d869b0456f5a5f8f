/*
 * Brings a database to the tables, fields and indexes that the schema catalogue gives for a
 * version. EnsureSchemaTable chooses between creating a table and adding what an existing one
 * lacks, and the accounting-year routines apply it across the catalogue. Creating a year database
 * wraps the schema, the version parameter and the caller's own filling in one transaction, and
 * removes the file when a platform error interrupts it.
 */
#include "schema/catalogue/newdatabase.h"

#include "core/records/prefs/prefnames.h"
#include "core/records/prefs/schemaversion.h"
#include "platform/db/values/daoerrors.h"
#include "platform/db/values/storage.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/db/files/workspace.h"
#include "platform/vb/variant/error.h"

#include <QFile>
#include <QSet>

namespace kvb {

namespace {

using platform::db::TableDef;

// The names of a field or index collection, upper-cased, read once.
template <typename Collection>
QSet<QString> newdatabaseNames(const Collection& collection)
{
    // Upper case on both sides of the comparison makes "Num" and "NUM" the same name, as Access
    // names ignore case.
    QSet<QString> names;
    const int count = collection.Count();
    for (int i = 0; i < count; ++i)
        names.insert(collection[i].Name().toUpper());
    return names;
}

platform::db::Field newdatabaseDefineField(const TableDef& table, const SchemaField& field)
{
    // Only text fields carry a size from the catalogue; the other types are created with 0.
    const bool text = field.type == int(platform::db::DaoType::Text);
    platform::db::Field defined = table.CreateField(field.name, field.type, text ? field.size : 0);
    if (field.IsCounter())
        defined.SetAttributes(field.attributes);
    if (field.allowZeroLength)
        defined.SetAllowZeroLength(true);
    return defined;
}

// The index fields are appended in catalogue order, which is the key order of an index on several
// fields.
platform::db::Index newdatabaseDefineIndex(const TableDef& table, const SchemaIndex& index)
{
    platform::db::Index defined = table.CreateIndex(index.name);
    defined.SetPrimary(index.primary);
    defined.SetUnique(index.unique);
    defined.SetIgnoreNulls(index.ignoreNulls);
    for (const QString& field : index.fields)
        defined.Fields().Append(defined.CreateField(field));
    return defined;
}

// The definition is filled in memory first; appending it to TableDefs is what creates the table,
// so that step comes last.
void newdatabaseCreateTable(platform::db::Database& db, const SchemaTable& table, const QList<SchemaField>& fields,
                            const QList<SchemaIndex>& indexes)
{
    TableDef created = db.CreateTableDef(table.name);
    for (const SchemaField& field : fields)
        created.Fields().Append(newdatabaseDefineField(created, field));
    for (const SchemaIndex& index : indexes)
        created.Indexes().Append(newdatabaseDefineIndex(created, index));
    db.TableDefs().Append(created);
}

// Only adds what is missing by name. A field or index already there is left as it is, even if its
// type, size or options differ from the catalogue.
void newdatabaseCompleteTable(const TableDef& existing, const QList<SchemaField>& fields,
                              const QList<SchemaIndex>& indexes)
{
    const QSet<QString> fieldNames = newdatabaseNames(existing.Fields());
    for (const SchemaField& field : fields) {
        if (!fieldNames.contains(field.name.toUpper()))
            existing.Fields().Append(newdatabaseDefineField(existing, field));
    }
    // Indexes come after the fields because a new index may be built on a field that was just
    // added.
    const QSet<QString> indexNames = newdatabaseNames(existing.Indexes());
    for (const SchemaIndex& index : indexes) {
        if (!indexNames.contains(index.name.toUpper()))
            existing.Indexes().Append(newdatabaseDefineIndex(existing, index));
    }
}

} // namespace

// Parameters are set on a database that is not yet the program's open one, so through a
// recordset of its own, as WritePref would make the row.
void WriteDbPref(platform::db::Database& db, qint32 num, const QString& value)
{
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT * FROM PREF WHERE NUM=?"), platform::db::dbOpenDynaset, {num});
    // One row per NUM: a missing parameter is added with its number, an existing one is edited in
    // place.
    if (rs.Eof()) {
        rs.AddNew();
        rs.SetValue(u"NUM", num);
    } else {
        rs.Edit();
    }
    rs.SetValue(u"PREF", value);
    rs.Update();
    rs.Close();
}

void EnsureSchemaTable(platform::db::Database& db, const SchemaTable& table, int atVersion)
{
    const QList<SchemaField> fields = FieldsAt(table, atVersion);
    // A table without fields at this version does not belong to it, so nothing is created or
    // changed.
    if (fields.isEmpty())
        return;
    const QList<SchemaIndex> indexes = IndexesAt(table, atVersion);
    const TableDef existing = db.TableDefs().Find(table.name);
    if (existing.isNothing())
        newdatabaseCreateTable(db, table, fields, indexes);
    else
        newdatabaseCompleteTable(existing, fields, indexes);
}

void EnsureAccountingYearSchema(platform::db::Database& db)
{
    for (const SchemaTable& table : AccountingYearSchema()) {
        // Only entries with an empty database name are applied to the database given; the others
        // are passed over.
        if (table.database.isEmpty())
            EnsureSchemaTable(db, table, ProgramSchemaVersion);
    }
}

// Creates absent tables only and returns their names in catalogue order; a table that exists is
// not completed here, unlike in EnsureAccountingYearSchema. An empty list means nothing was
// missing.
QStringList RestoreMissingAccountingYearTables(platform::db::Database& db)
{
    QStringList restored;
    for (const SchemaTable& table : AccountingYearSchema()) {
        // PresentAt is tested here as well, so that a table outside the current version is not
        // reported as restored.
        if (!table.database.isEmpty() || !PresentAt(table, ProgramSchemaVersion)
            || !db.TableDefs().Find(table.name).isNothing())
            continue;
        EnsureSchemaTable(db, table, ProgramSchemaVersion);
        restored.append(table.name);
    }
    return restored;
}

platform::db::Database CreateAccountingYearDb(const QString& path,
                                              const std::function<void(platform::db::Database&)>& fill)
{
    // The file is created before the transaction begins, so a rollback alone would leave it on
    // disk.
    platform::db::Database db = platform::db::Database::Create(path);
    // One transaction: the database is made whole or not at all, and written once.
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    workspace.BeginTrans();
    try {
        EnsureAccountingYearSchema(db);
        WriteDbPref(db, static_cast<qint32>(Pref::NumeroVersionDb), QString::number(ProgramSchemaVersion));
        // fill runs last, when the tables and the version number exist, and inside the
        // transaction: a platform error it throws undoes the schema too. It may be empty.
        if (fill)
            fill(db);
        workspace.CommitTrans();
    } catch (const platform::Error&) {
        // A half-made database must not be taken for a good one.
        workspace.Rollback();
        // The database is closed before its file is removed, since Windows does not delete a file
        // that is held open. The error is then passed on, so the caller gets a complete database
        // or an exception.
        db.Close();
        QFile::remove(path);
        throw;
    }
    return db;
}

} // namespace kvb
