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

// Empty when every page of the file reads as a page of its tree; else what the engine found,
// as it says it. The quick check reads each page once and compares no index with its table.
QString databaseFileDamage(Connection& connection)
{
    QString found;
    try {
        found = connection.ExecWaiting("PRAGMA quick_check(1)");
    } catch (const Error& error) {
        if (error.number() == jeterr::RecordLocked)
            throw;
        found = error.description();
    }
    return found == QLatin1String("ok") ? QString() : found;
}

// The check starts beside the first reads; the first write transaction (or the first commit of a
// lone statement) waits for its answer.
// A damaged file refuses that commit and every later one: nothing is written onto it. A check
// that could not run leaves the file due, so the next open checks it again.
void databaseFileCheckBeforeFirstCommit(DatabaseFile& file)
{
    file.pendingCheck = std::make_unique<BackgroundCheck>(file.connection->path());
    DatabaseFile* checked = &file;
    file.connection->SetWriteGate([checked]() -> QString {
        if (!checked->pendingCheck)
            return {};
        const std::optional<QString> damage = checked->pendingCheck->Damage();
        if (damage && !damage->isEmpty())
            return *damage;
        checked->pendingCheck.reset();
        if (damage)
            checked->lock->NoteWholeCheck();
        return {};
    });
}

// A file opened for writing is checked whole before anything writes it when its side file says
// so (a session ended without closing it, a write by another program, the first open of the day);
// a damaged one is refused.
void databaseFileCheckWhole(DatabaseFile& file, const QString& path, const ConnectionOptions& options)
{
    OpenLock* lock = file.lock.get();
    if (!lock || options.readOnly)
        return;
    if (options.create) {
        lock->NoteWholeCheck();
        return;
    }
    if (!options.wholeCheck || !lock->WholeCheckDue())
        return;
    // Only the day's turn may wait for the first commit; an exclusive open keeps the file from
    // any other connection, the check's own included.
    if (!lock->WholeCheckSuspect() && !options.exclusive) {
        databaseFileCheckBeforeFirstCommit(file);
        return;
    }
    if (const QString damage = databaseFileDamage(*file.connection); !damage.isEmpty())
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
    if (OpenLock* lock = file->lock.get())
        file->connection->SetTransactionEnding([lock] { lock->EndHold(); });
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
    // A check that ended whole while the file was only read still counts for the day.
    if (pendingCheck && pendingCheck->Done()) {
        if (const std::optional<QString> damage = pendingCheck->Damage(); damage && damage->isEmpty())
            lock->NoteWholeCheck();
    }
    pendingCheck.reset();
    editor.reset();
    catalog.reset();
    connection.reset();
    lock.reset();
}

} // namespace platform::db
