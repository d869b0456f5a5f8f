/*
 * Turns calls on a handle into work on the DatabaseState that its copies share. Open and Create
 * fill in the connection options and build that state through OpenDatabaseState. The other calls
 * here go through state(), which raises for a handle without a state or with a closed one; IsOpen
 * answers false instead. OpenRecordset first decides whether its source is a table name or SQL,
 * and the recordset's type follows from that.
 */
#include "platform/db/files/database.h"

#include "platform/db/values/daoerrors.h"
#include "platform/db/files/connection.h"
#include "platform/db/files/databasestate.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/recordset/recordsetstate.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/db/tabledefs/objectstate.h"
#include "platform/db/files/workspace.h"

namespace platform::db {

namespace {

// A plain table name, as opposed to an SQL text.
bool databaseIsTableName(const QString& source)
{
    const QString trimmed = source.trimmed();
    // Brackets let a name hold spaces: [Order Lines] is a table, while Order Lines without them is
    // taken for SQL.
    if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']')))
        return true;
    return !trimmed.contains(QLatin1Char(' ')) && !trimmed.contains(QLatin1Char('\n'));
}

} // namespace

std::shared_ptr<DatabaseState> OpenDatabaseState(const QString& path, const ConnectionOptions& options)
{
    auto state = std::make_shared<DatabaseState>();
    state->name = path;
    state->file = DatabaseFile::Open(path, options);
    // These three are borrowed from the file, which the state's shared pointer keeps alive; Close
    // nulls them before it lets the file go.
    state->connection = state->file->connection.get();
    state->catalog = state->file->catalog.get();
    state->editor = state->file->editor.get();
    Workspace::Default().Attach(state);
    return state;
}

Database Database::Create(const QString& path)
{
    ConnectionOptions options;
    options.create = true;
    return Database(OpenDatabaseState(path, options));
}

Database Database::Open(const QString& path, bool exclusive, bool readOnly)
{
    ConnectionOptions options;
    options.exclusive = exclusive;
    options.readOnly = readOnly;
    return Database(OpenDatabaseState(path, options));
}

DatabaseState& Database::state() const
{
    if (!d_)
        RaiseJet(jeterr::ObjectNotSet);
    // Called for its check alone: it raises once the shared state is closed, even if another copy
    // of the handle closed it.
    d_->Live();
    return *d_;
}

bool Database::IsOpen() const
{
    return d_ && d_->open();
}

QString Database::Name() const
{
    return state().name;
}

bool Database::Exclusive() const
{
    return state().connection->exclusive();
}

bool Database::ReadOnly() const
{
    return state().connection->readOnly();
}

void Database::Close()
{
    state().Close();
}

qint64 Database::RecordsAffected() const
{
    return state().recordsAffected;
}

Recordset Database::OpenRecordset(const QString& source, int type)
{
    return OpenRecordset(source, type, QList<Variant>(), 0);
}

Recordset Database::OpenRecordset(const QString& source, int type, const QList<Variant>& parameters, int options)
{
    DatabaseState& s = state();
    // The option wins over the type passed, so a table name given with it opens through a query
    // and not as a table-type recordset.
    if (options & dbForwardOnly)
        type = dbOpenForwardOnly;
    if (databaseIsTableName(source)) {
        // The definitions' check and the first rows under one read lock, as a query's open.
        const ReadTransaction reading(s.Live());
        QString name = source.trimmed();
        // Drops both brackets: of the 9 characters of [Clients], the 7 from index 1 are kept.
        if (name.startsWith(QLatin1Char('[')))
            name = name.mid(1, name.size() - 2);
        const TableSchemaPtr table = s.FreshCatalog().Find(name);
        if (!table)
            RaiseJet(jeterr::TableNotFound, name);
        if (type == 0 || type == dbOpenTable)
            return Recordset(RecordsetState::OpenTable(d_, table, options));
        const std::shared_ptr<RecordsetState> opened = RecordsetState::OpenQuery(
            d_, QStringLiteral("SELECT * FROM [%1]").arg(table->name), type, parameters, options);
        // The recordset goes by the table's name, though a SELECT opened it.
        opened->name = table->name;
        return Recordset(opened);
    }
    if (type == dbOpenTable)
        RaiseJet(jeterr::InvalidOperation);
    return Recordset(RecordsetState::OpenQuery(d_, source, type == 0 ? dbOpenDynaset : type, parameters, options));
}

TableDefCollection Database::TableDefs() const
{
    // Raises on a null or closed handle before the collection is handed the state.
    state();
    return TableDefCollection(d_);
}

TableDef Database::CreateTableDef(const QString& name) const
{
    state();
    // The definition starts with its name alone and no link to this database; nothing is written
    // to the file here.
    auto table = std::make_shared<TableDefState>();
    table->name = name;
    return TableDef(table);
}

void Database::SetBusyTimeout(int milliseconds)
{
    // The connection belongs to the file, so the new wait also holds for other handles sharing
    // that file.
    state().connection->SetBusyTimeout(milliseconds);
}

} // namespace platform::db
