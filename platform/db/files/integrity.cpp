/*
 * Checks a database in two passes and gathers what is wrong as lines of text: SQLite's own
 * integrity check, then a comparison of the fields and indexes the catalogue lists with those the
 * file holds. CheckIntegrity does so on an open handle. CheckDatabase opens a path read-only
 * around it, while RepairDatabase opens the path exclusively, rebuilds, and checks last. Both
 * functions that take a path turn a raised Error into a failed report.
 */
#include "platform/db/files/integrity.h"

#include "platform/db/files/database.h"
#include "platform/db/files/databasestate.h"
#include "platform/db/statements/statement.h"
#include "platform/vb/variant/error.h"

#include <sqlite3.h>

namespace platform::db {

namespace {

// What the catalogue lists that the file lacks: fields gone from their table, indexes whose
// SQLite index is missing.
QStringList integrityCatalogueProblems(DatabaseState& database)
{
    QStringList problems;
    Connection& connection = database.Live();
    Catalog& catalog = database.FreshCatalog();
    const QStringList tables = catalog.TableNames();
    {
        // A table that is gone altogether yields no columns here, so each of its listed fields is
        // reported. Case is ignored: a field listed as Nom matches a column nom.
        StatementScope fields(
            connection, "SELECT TableName, FieldName FROM MSysKvbFields f WHERE NOT EXISTS "
                        "(SELECT 1 FROM pragma_table_info(f.TableName) c WHERE c.name = f.FieldName COLLATE NOCASE)");
        while (fields.Step()) {
            problems << QStringLiteral("Le champ '%1' de la table '%2' est décrit mais absent de la table.")
                            .arg(
                                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(fields.get(), 1))),
                                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(fields.get(), 0))));
        }
    }
    for (const QString& table : tables) {
        const TableSchemaPtr schema = catalog.Find(table);
        for (const IndexDef& index : schema->indexes) {
            // Without a storage name there is nothing to look up in sqlite_schema.
            if (index.storageName.isEmpty())
                continue;
            StatementScope found(connection, "SELECT 1 FROM sqlite_schema WHERE type='index' AND name=?1");
            // The length is in bytes, two for each UTF-16 unit: a name of 5 units passes 10.
            // SQLite takes its own copy of the text.
            sqlite3_bind_text16(found.get(), 1, index.storageName.utf16(), int(index.storageName.size() * 2),
                                SQLITE_TRANSIENT);
            if (!found.Step())
                problems << QStringLiteral("L'index '%1' de la table '%2' est absent.").arg(index.name, table);
        }
    }
    return problems;
}

IntegrityReport integrityCheck(DatabaseState& database)
{
    IntegrityReport report;
    {
        // Stops after 100 problems; a file without any gives the single row "ok", which is not
        // kept.
        StatementScope check(database.Live(), "PRAGMA integrity_check(100)");
        while (check.Step()) {
            const QString line = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0)));
            if (line != QLatin1String("ok"))
                report.problems << line;
        }
    }
    report.problems << integrityCatalogueProblems(database);
    report.ok = report.problems.isEmpty();
    return report;
}

IntegrityReport integrityFailure(const Error& error)
{
    IntegrityReport report;
    report.ok = false;
    report.problems << QStringLiteral("%1 : %2").arg(error.number()).arg(error.description());
    return report;
}

} // namespace

IntegrityReport Database::CheckIntegrity()
{
    return integrityCheck(state());
}

IntegrityReport CheckDatabase(const QString& path)
{
    try {
        Database database = Database::Open(path, false, true);
        const IntegrityReport report = database.CheckIntegrity();
        database.Close();
        return report;
    } catch (const Error& error) {
        return integrityFailure(error);
    }
}

IntegrityReport RepairDatabase(const QString& path)
{
    try {
        // The repair is the road offered for a damaged file: its open does not refuse one.
        ConnectionOptions options;
        options.exclusive = true;
        // The write watch gets this choice too, so the repair's own writes are not refused for
        // damage.
        options.wholeCheck = false;
        Database database(OpenDatabaseState(path, options));
        DatabaseState& state = *database.d_;
        Connection& connection = state.Live();
        connection.Exec("REINDEX");
        // Comes before the DELETE, which needs MSysKvbFields to be there.
        state.catalog->EnsureTables();
        connection.Exec(
            "DELETE FROM MSysKvbFields WHERE NOT EXISTS (SELECT 1 FROM pragma_table_info(MSysKvbFields.TableName) c "
            "WHERE c.name = MSysKvbFields.FieldName COLLATE NOCASE)");
        // The rows were deleted by plain SQL, past the Catalog object, so the generation moves on
        // before the definitions are refreshed and the indexes restored from them.
        state.catalog->BumpGeneration();
        for (const QString& table : state.FreshCatalog().TableNames())
            state.editor->RestoreIndexes(table);
        const IntegrityReport report = database.CheckIntegrity();
        // Noted only after a check without problems, and before Close, which resets the state's
        // file and with it the way to the lock.
        if (report.ok && state.file->lock)
            state.file->lock->NoteWholeCheck();
        database.Close();
        return report;
    } catch (const Error& error) {
        return integrityFailure(error);
    }
}

} // namespace platform::db
