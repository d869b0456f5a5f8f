/*
 * Keeps the state behind a database handle and takes it apart in order at Close. A null connection
 * marks it closed: Live raises on it, and Close returns at once, so the destructor may follow an
 * explicit Close. Recordsets are held weakly, to be told of a rollback or a close without being
 * kept alive.
 */
#include "platform/db/files/databasestate.h"

#include "platform/db/values/daoerrors.h"
#include "platform/db/recordset/recordsetstate.h"
#include "platform/db/files/workspace.h"

namespace platform::db {

DatabaseState::~DatabaseState()
{
    Close();
}

Connection& DatabaseState::Live() const
{
    if (!connection)
        RaiseJet(jeterr::InvalidObject);
    return *connection;
}

Catalog& DatabaseState::FreshCatalog() const
{
    Live();
    catalog->Refresh();
    return *catalog;
}

void DatabaseState::Register(const std::shared_ptr<RecordsetState>& recordset)
{
    // Entries of destroyed recordsets go at each registration, so the list does not grow with
    // every recordset ever opened.
    std::erase_if(recordsets, [](const std::weak_ptr<RecordsetState>& kept) { return kept.expired(); });
    recordsets.push_back(recordset);
}

void DatabaseState::RolledBack()
{
    catalog->Forget();
    for (const std::weak_ptr<RecordsetState>& kept : recordsets) {
        if (const std::shared_ptr<RecordsetState> recordset = kept.lock()) {
            recordset->LeaveEdit();
            recordset->keysStale = true;
        }
    }
}

void DatabaseState::Close()
{
    if (!connection)
        return;
    // Recordsets close first, while the connection they read through still exists.
    for (const std::weak_ptr<RecordsetState>& kept : recordsets) {
        if (const std::shared_ptr<RecordsetState> recordset = kept.lock())
            recordset->Close();
    }
    recordsets.clear();
    queryShapes.clear();
    executeShapes.clear();
    columnsReadByQuery.clear();
    Workspace::Default().Detach(this);
    editor = nullptr;
    catalog = nullptr;
    connection = nullptr;
    file.reset();
}

} // namespace platform::db
