#include "platform/db/files/workspace.h"

#include "platform/db/values/daoerrors.h"
#include "platform/db/files/databasestate.h"

namespace platform::db {

namespace {
constexpr int kWorkspaceMaxLevels = 5;
}

Workspace& Workspace::Default()
{
    static Workspace workspace;
    return workspace;
}

std::vector<std::shared_ptr<DatabaseState>> Workspace::Open()
{
    std::vector<std::shared_ptr<DatabaseState>> open;
    std::erase_if(databases_, [](const std::weak_ptr<DatabaseState>& kept) { return kept.expired(); });
    for (const std::weak_ptr<DatabaseState>& kept : databases_) {
        std::shared_ptr<DatabaseState> database = kept.lock();
        if (database && database->open())
            open.push_back(database);
    }
    return open;
}

std::vector<Connection*> Workspace::Connections()
{
    // Handles on one file share its connection: each connection takes each level once.
    std::vector<Connection*> connections;
    for (const std::shared_ptr<DatabaseState>& database : Open()) {
        if (std::find(connections.begin(), connections.end(), database->connection) == connections.end())
            connections.push_back(database->connection);
    }
    return connections;
}

void Workspace::Attach(const std::shared_ptr<DatabaseState>& database)
{
    // A database opened inside a transaction takes part in it from the current level.
    while (database->connection->transactionLevel() < level_)
        database->connection->BeginLevel();
    databases_.push_back(database);
}

void Workspace::Detach(const DatabaseState* database)
{
    std::erase_if(databases_, [database](const std::weak_ptr<DatabaseState>& kept) {
        const std::shared_ptr<DatabaseState> held = kept.lock();
        return !held || held.get() == database;
    });
}

void Workspace::BeginTrans()
{
    if (level_ >= kWorkspaceMaxLevels)
        RaiseJet(jeterr::TooManyTransactions);
    const std::vector<Connection*> connections = Connections();
    size_t begun = 0;
    try {
        for (; begun < connections.size(); ++begun)
            connections[begun]->BeginLevel();
    } catch (...) {
        for (size_t i = 0; i < begun; ++i)
            connections[i]->RollbackLevel();
        throw;
    }
    ++level_;
}

void Workspace::CommitTrans()
{
    if (level_ == 0)
        RaiseJet(jeterr::CommitWithoutBegin);
    for (Connection* connection : Connections()) {
        if (connection->transactionLevel() == level_)
            connection->CommitLevel();
    }
    --level_;
}

void Workspace::Rollback()
{
    if (level_ == 0)
        RaiseJet(jeterr::CommitWithoutBegin);
    --level_;
    for (Connection* connection : Connections()) {
        if (connection->transactionLevel() > level_)
            connection->RollbackLevel();
    }
    for (const std::shared_ptr<DatabaseState>& database : Open())
        database->RolledBack();
}

} // namespace platform::db
