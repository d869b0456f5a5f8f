// One database file as the process has it open: its open lock, SQLite connection and catalogue,
// shared by every Database handle on that file with the same read-only choice. Jet lets a
// program open one file several times in a workspace and write through any of the handles; two
// SQLite connections in one process would lock each other out, so the handles share one.
#pragma once

#include "platform/db/files/connection.h"
#include "platform/db/files/filewritewatch.h"
#include "platform/db/files/openlock.h"
#include "platform/db/tabledefs/catalog.h"
#include "platform/db/tabledefs/schemaedit.h"

#include <memory>

namespace platform::db {

struct DatabaseFile {
    std::unique_ptr<OpenLock> lock;
    std::unique_ptr<Connection> connection;
    std::unique_ptr<Catalog> catalog;
    std::unique_ptr<SchemaEditor> editor;
    // What every write of an open for writing goes past (none for an open that only reads).
    std::unique_ptr<FileWriteWatch> watch;

    // The file already open in the process for the same read-only choice, or a new open.
    // An exclusive open of a file the process already has open raises 3045; any open of a
    // file the process has open exclusive raises 3356.
    static std::shared_ptr<DatabaseFile> Open(const QString& path, const ConnectionOptions& options);
    ~DatabaseFile();

private:
    QString key_;
};

} // namespace platform::db
