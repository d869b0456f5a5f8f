// What a Database handle shares with its recordsets, table definitions and the workspace.
#pragma once

#include "platform/db/files/databasefile.h"

#include <QByteArray>
#include <QHash>
#include <memory>
#include <vector>

namespace platform::db {

struct QueryShape;
struct ExecuteShape;
struct RecordsetState;

struct DatabaseState {
    QString name;
    std::shared_ptr<DatabaseFile> file;
    // The file's parts, null once this handle is closed.
    Connection* connection = nullptr;
    Catalog* catalog = nullptr;
    SchemaEditor* editor = nullptr;
    qint64 recordsAffected = 0;
    std::vector<std::weak_ptr<RecordsetState>> recordsets;
    // By a keyed dynaset's query: the columns its last recordset read, which the next one of the
    // same text reads with its keys (an account opened again reads each row once).
    QHash<QByteArray, std::vector<char>> columnsReadByQuery;
    // By a query's text and open mode: what opening it works out from the definitions alone,
    // so a text run again is neither described nor rewritten again.
    QHash<std::pair<QString, int>, std::shared_ptr<const QueryShape>> queryShapes;
    // By an INSERT or UPDATE text and its dbFailOnError: the statement as Execute runs it with
    // Jet's checks, so that a text run again for each of many rows builds them once.
    QHash<std::pair<QString, int>, std::shared_ptr<const ExecuteShape>> executeShapes;

    ~DatabaseState();
    bool open() const { return connection != nullptr; }
    // The connection of an open database; 3420 once closed.
    Connection& Live() const;
    // Definitions checked against the file, ready for an operation.
    Catalog& FreshCatalog() const;
    void Register(const std::shared_ptr<RecordsetState>& recordset);
    // After a rollback: pending edits are lost, kept rows and definitions are read again.
    void RolledBack();
    void Close();
};

// A database opened as asked and attached to the workspace: what every Database handle holds.
std::shared_ptr<DatabaseState> OpenDatabaseState(const QString& path, const ConnectionOptions& options);

} // namespace platform::db
