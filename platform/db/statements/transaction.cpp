/*
 * Runs the work between BeginTrans and CommitTrans; BeginTrans stays outside the try, so only what
 * follows it is rolled back and rethrown.
 */
#include "platform/db/statements/transaction.h"

#include "platform/db/files/workspace.h"

namespace platform::db {

void RunInTransaction(const std::function<void()>& work)
{
    Workspace& workspace = Workspace::Default();
    workspace.BeginTrans();
    try {
        work();
        workspace.CommitTrans();
    } catch (...) {
        workspace.Rollback();
        throw;
    }
}

} // namespace platform::db
