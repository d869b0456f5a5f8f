// Who has a database file open, between processes and workstations. SQLite only locks for the
// length of a transaction; Jet's exclusive open (the upgrade runs on a file no other
// workstation has open) needs more. Every open takes a byte lock on a side file named after
// the database ("KVB.MDB" -> "KVB.MDB-lock"): a shared open a read lock, an exclusive open a
// write lock, both non-blocking, so an exclusive open fails while anyone has the file open and
// any open fails while someone has it exclusive.
//
// The locks are open-file-description locks (F_OFD_SETLK): they belong to this open of the side
// file, not to the process, and closing the side file never drops SQLite's own POSIX locks on
// the database (those live on another file). The side file stays: removing it would let two
// processes lock two different files of the same name. The side file must live where the
// database does (a shared folder whose file system honours byte locks, as SQLite needs too).
#pragma once

#include <QString>
#include <memory>

namespace platform::db {

class OpenLock {
public:
    enum class Mode { Shared, Exclusive };

    // Raises 3045 when an exclusive open meets another open, 3356 when any open meets an
    // exclusive one. A read-only open on a folder where the side file cannot be made goes on
    // without it (nothing can write there anyway); any other open raises 3051 then.
    static std::unique_ptr<OpenLock> Acquire(const QString& databasePath, Mode mode, bool readOnly);
    ~OpenLock();

    OpenLock(const OpenLock&) = delete;
    OpenLock& operator=(const OpenLock&) = delete;

    static QString SideFilePath(const QString& databasePath);

private:
    explicit OpenLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_ = -1;
};

} // namespace platform::db
