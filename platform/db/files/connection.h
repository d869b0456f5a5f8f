// One SQLite connection on a database file, as the DAO objects use it: Jet's collation and
// functions registered, the rollback journal (never WAL: offices copy the files as plain
// files), a busy time-out so a writer waits for another workstation before reporting the lock,
// prepared statements kept for reuse, and the transaction levels of the workspace.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform::db {

struct ConnectionOptions {
    bool create = false;
    bool readOnly = false;
    bool exclusive = false; // the open lock already keeps other processes out
    // An open for writing checks the file whole when its side file says a check is due; only the
    // repair, which must open a damaged file, goes without.
    bool wholeCheck = true;
};

// What a file asks of every write of its connection: the file's open lock noting what the
// writes leave, and the checks that must let a write through.
class WriteWatch {
public:
    virtual ~WriteWatch() = default;
    // Before a write transaction writes (its write lock taken) and before a statement writes
    // outside one: a text refuses the write (3049 naming the file and that text).
    virtual QString BeforeWrite() = 0;
    // Before a write transaction commits: a text refuses the commit the same way (a damage found
    // since it began); otherwise the commit is about to be made.
    virtual QString BeforeCommit() = 0;
    // A write reached the file: a commit (made or failed), a rollback, a statement written alone.
    virtual void WriteEnded() = 0;
    // A write of this connection waits for a lock of the file.
    virtual void Waiting() = 0;
    // A statement found a page that is not one: nothing more is to be written. True when the
    // failure is to be told as a damaged file (not for the repair, which writes one).
    virtual bool Damaged(const QString& found) = 0;
};

class Connection {
public:
    Connection(const QString& path, const ConnectionOptions& options);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return db_; }
    const QString& path() const { return path_; }
    bool readOnly() const { return options_.readOnly; }
    bool exclusive() const { return options_.exclusive; }

    // A prepared statement for this text, reset and ready to bind. The connection owns it; the
    // caller uses it within one call and resets it (StatementScope), so no statement keeps
    // the file's read lock while the program waits for the user.
    // Statements kept from before a change of the file's structure would still give the columns
    // they were made with: the catalogue drops them when it sees the structure move.
    void ForgetStatements();
    sqlite3_stmt* Prepare(const QByteArray& sql);
    // The statements of NativeStatement: one taken is its taker's alone until given back (reset,
    // its bindings cleared), and kept for the next taker of the same text, so a routine run once
    // per owner or per account does not parse its statements each time.
    sqlite3_stmt* TakeNative(const char* sql);
    void GiveBackNative(sqlite3_stmt* statement);
    // Runs a text without results (pragmas, savepoints, DDL).
    void Exec(const QByteArray& sql);
    // Runs one statement of an open, its first row's first column given back as text. Another
    // post holding the file is waited for as a lock record held elsewhere is (3260 with the same
    // message once the wait is over), never told as a disk's failure.
    QString ExecWaiting(const char* sql);
    // Runs one savepoint statement through the statement cache: nested levels take and release
    // one for every record a run writes, and parsing them each time showed in the postings.
    void ExecKept(const QByteArray& sql);
    [[noreturn]] void Fail(int code) const;

    // Moves whenever this connection changes rows or structure, so rows kept by recordsets
    // know to read again; the rowset generation moves only when rows may have come, gone or
    // changed their keys, which is what a table-type recordset's order depends on.
    quint64 generation() const { return generation_; }
    quint64 rowsetGeneration() const { return rowsetGeneration_; }
    void NoteChange() { ++generation_; }
    void NoteRowsetChange()
    {
        ++generation_;
        ++rowsetGeneration_;
    }
    // Commits by other connections since the last look (PRAGMA data_version).
    qint64 DataVersion();

    // Moves whenever this connection may have changed the file's structure (a definition, the
    // catalogue, a savepoint undone), and at each new write transaction: within one write
    // transaction nothing else can change it, so what was read of it holds while these stay.
    quint64 structureSerial() const { return structureSerial_; }
    // Also lets the idle native statements go: one kept past a change the engine cannot see yet
    // (a rollback taking a column back) would fail at its first step instead of where it is made.
    void NoteStructureChange();
    quint64 writeTransactionSerial() const { return writeTransactionSerial_; }

    void SetBusyTimeout(int milliseconds);
    int busyTimeout() const { return busyTimeout_; }

    // Workspace transactions: level 1 is a transaction taken for writing at once (a writer
    // that waits for the lock cannot deadlock with another); deeper levels are savepoints.
    int transactionLevel() const { return transactionLevel_; }
    void BeginLevel();
    void CommitLevel();
    void RollbackLevel();
    // Edit's check that the file can be written now, as Jet's record lock would tell.
    void ProbeWritable();
    // The watch every write of this connection goes past (none for a file only read).
    void SetWriteWatch(WriteWatch* watch) { watch_ = watch; }
    // Around each step of a statement: one that writes outside a write transaction is let through
    // by the watch first, and the watch hears when its write has reached the file.
    void WillStep(sqlite3_stmt* statement);
    void Stepped();

private:
    // A read-only open meeting the journal of a write that never ended: rolled back through a
    // read-write open when the file allows it, otherwise told as a file to be recovered.
    void RecoverForReading();

    struct CachedStatement {
        sqlite3_stmt* statement = nullptr;
        quint64 lastUse = 0;
    };
    void EvictOne();
    void DropIdleNative();
    // The end of a level-1 transaction, committed or rolled back.
    void EndTransaction();
    // The watch's word on a write about to be made; raises its refusal.
    void AskBeforeWrite();
    static int Busy(void* self, int tries);

    QString path_;
    ConnectionOptions options_;
    sqlite3* db_ = nullptr;
    QHash<QByteArray, CachedStatement> statements_;
    // A statement of NativeStatement with what finds it again without hashing its text: the
    // taker's text (most takers pass the same literal each time), its hash and length.
    struct NativeSlot {
        sqlite3_stmt* statement = nullptr;
        const char* taker = nullptr;
        size_t hash = 0;
        qsizetype length = 0;
    };
    std::vector<NativeSlot> idleNative_;
    std::vector<NativeSlot> takenNative_;
    quint64 useClock_ = 0;
    quint64 generation_ = 0;
    quint64 rowsetGeneration_ = 0;
    quint64 structureSerial_ = 0;
    quint64 writeTransactionSerial_ = 0;
    int busyTimeout_ = 0;
    int transactionLevel_ = 0;
    // The failure at which the engine rolled the open transaction back itself, 0 while it is open.
    mutable int lostTransactionCode_ = 0;
    WriteWatch* watch_ = nullptr;
    // A statement wrote outside a level-1 transaction, and the watch has not yet heard its end.
    bool wroteAlone_ = false;
};

// A statement that may change the file's structure: a definition or a pragma. (The catalogue says
// itself when it writes its own tables.)
bool IsStructuralSql(const char* sql);

// Reads of several statements under one shared lock: a read transaction when none is open, so
// the file's lock and journal are looked at once for the lot instead of once per statement.
class ReadTransaction {
public:
    explicit ReadTransaction(Connection& connection);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    Connection& connection_;
    bool began_ = false;
};

// A change that must be whole: a savepoint released by Commit, rolled back otherwise.
class Savepoint {
public:
    Savepoint(Connection& connection, const char* name);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    void Commit();

private:
    Connection& connection_;
    QByteArray name_;
    bool done_ = false;
};

// Jet's errors for a file that cannot be opened as asked: 3204 when creating over an existing
// file, 3044 for a missing folder, 3024 for a missing file, 3343 for an empty one.
void CheckDatabaseFile(const QString& path, bool create);

} // namespace platform::db
