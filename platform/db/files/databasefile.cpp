#include "platform/db/files/databasefile.h"

#include "platform/db/values/daoerrors.h"
#include "platform/vb/variant/error.h"

#include <QDir>
#include <QFileInfo>
#include <map>

namespace platform::db {

namespace {

struct DatabaseFileEntry {
    std::weak_ptr<DatabaseFile> file;
    bool exclusive = false;
};

// Open files by canonical path and read-only choice ("R:" or "W:" before the path).
std::map<QString, DatabaseFileEntry>& databaseFilesOpen()
{
    static std::map<QString, DatabaseFileEntry> open;
    return open;
}

QString databaseFileKey(const QString& path, bool readOnly)
{
    return (readOnly ? QStringLiteral("R:") : QStringLiteral("W:")) + QFileInfo(path).canonicalFilePath();
}

// A file opened for writing is checked whole before anything writes it when its side file says
// so (a session ended without closing it, a write no session noted, another file in its place);
// a damaged one is refused. The first open of the day checks it beside the session.
void databaseFileCheckWhole(DatabaseFile& file, const QString& path, const ConnectionOptions& options)
{
    OpenLock* lock = file.lock.get();
    if (!file.watch || !options.wholeCheck || !lock->WholeCheckDue())
        return;
    // Only the day's turn goes on beside the session; an exclusive open keeps the file from any
    // other connection, the check's own included.
    if (!lock->WholeCheckSuspect() && !options.exclusive) {
        file.watch->StartDaysCheck();
        return;
    }
    if (const QString damage = WholeFileDamage(*file.connection); !damage.isEmpty())
        RaiseJet(jeterr::DamagedFile, QDir::toNativeSeparators(path), damage);
    lock->NoteWholeCheck();
}

} // namespace

std::shared_ptr<DatabaseFile> DatabaseFile::Open(const QString& path, const ConnectionOptions& options)
{
    // Told before the side lock file would be made beside a file that is not there.
    CheckDatabaseFile(path, options.create);
    std::map<QString, DatabaseFileEntry>& open = databaseFilesOpen();
    if (!options.create) {
        for (bool readOnly : {false, true}) {
            const auto found = open.find(databaseFileKey(path, readOnly));
            if (found == open.end() || found->second.file.expired())
                continue;
            if (options.exclusive)
                RaiseJet(jeterr::FileInUse, path);
            if (found->second.exclusive)
                RaiseJet(jeterr::OpenedExclusively);
            if (readOnly == options.readOnly)
                return found->second.file.lock();
        }
    }
    auto file = std::make_shared<DatabaseFile>();
    file->lock = OpenLock::Acquire(path, options.exclusive ? OpenLock::Mode::Exclusive : OpenLock::Mode::Shared,
                                   options.readOnly);
    file->connection = std::make_unique<Connection>(path, options);
    if (file->lock && !options.readOnly) {
        file->watch = std::make_unique<FileWriteWatch>(*file->lock, *file->connection, options.wholeCheck);
        file->connection->SetWriteWatch(file->watch.get());
        // A file just made has nothing to check.
        if (options.create)
            file->lock->NoteWholeCheck();
    }
    file->catalog = std::make_unique<Catalog>(*file->connection);
    file->editor = std::make_unique<SchemaEditor>(*file->connection, *file->catalog);
    if (options.create)
        file->catalog->EnsureTables();
    databaseFileCheckWhole(*file, path, options);
    file->key_ = databaseFileKey(path, options.readOnly); // the file exists now, also when just made
    open[file->key_] = DatabaseFileEntry{file, options.exclusive};
    return file;
}

DatabaseFile::~DatabaseFile()
{
    std::map<QString, DatabaseFileEntry>& open = databaseFilesOpen();
    const auto found = open.find(key_);
    if (found != open.end() && found->second.file.expired())
        open.erase(found);
    if (connection)
        connection->SetWriteWatch(nullptr);
    watch.reset();
    editor.reset();
    catalog.reset();
    connection.reset();
    lock.reset();
}

} // namespace platform::db
