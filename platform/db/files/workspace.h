// DAO's Workspace (DBEngine.Workspaces(0)): BeginTrans, CommitTrans and Rollback, nested up to
// five levels, over every database open in the process, as DAO's transactions span all the
// databases of the workspace. A database opened inside a transaction joins it at the current
// level. Rollback also drops the pending AddNew/Edit of every recordset.
#pragma once

#include <memory>
#include <vector>

namespace platform::db {

class Connection;
struct DatabaseState;

class Workspace {
public:
    static Workspace& Default();

    // 3003 beyond five levels.
    void BeginTrans();
    // 3034 without BeginTrans.
    void CommitTrans();
    void Rollback();
    int TransactionLevel() const { return level_; }

    // Called by the databases as they open and close.
    void Attach(const std::shared_ptr<DatabaseState>& database);
    void Detach(const DatabaseState* database);

private:
    std::vector<std::shared_ptr<DatabaseState>> Open();
    std::vector<Connection*> Connections();

    std::vector<std::weak_ptr<DatabaseState>> databases_;
    int level_ = 0;
};

} // namespace platform::db
