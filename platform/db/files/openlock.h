// Who has a database file open, between processes and workstations. SQLite only locks for the
// length of a transaction; Jet's exclusive open (the upgrade runs on a file no other
// workstation has open) needs more. Every open takes a byte lock on a side file named after
// the database ("KVB.MDB" -> "KVB.MDB-lock"): a shared open a read lock, an exclusive open a
// write lock, both non-blocking, so an exclusive open fails while anyone has the file open and
// any open fails while someone has it exclusive.
//
// The side file also carries what Jet keeps for every user of a file and SQLite does not:
// - the record being edited: Edit takes, without waiting, a write lock on a byte standing for
//   the table and row, so a second post's Edit is refused (3260) until the first one's Update,
//   CancelUpdate or move;
// - the counters handed out by AddNew and not yet written, kept as "TABLE<tab>next" lines in
//   the file's text, so two posts never get the same number. The first open of the file (no
//   one else has it open) clears them. While this open holds the database's write lock (a
//   transaction, an exclusive open) no other post can write a row, so the counters it gives
//   are kept here and the file only holds a bound above them, moved a block at a time: another
//   post's AddNew meanwhile gets a number past the bound, and after a crash no number given
//   here comes back. The hold's end writes the next number back (a cancelled number stays
//   used).
//
// It also tells when the database must be checked whole before it is written (a page damaged
// mid-file is refused before anything is posted onto it), without reading the whole file at every
// open:
// - every open for writing is a session: it holds a byte of its own in the side file for as long
//   as it has the database open and lists that byte in the text ("!SESSION<byte>"); its close
//   takes the line away. A listed byte that no one holds is a session that ended without closing
//   the file (killed, power lost, network cut): the next open checks the file whole;
// - the file's time and size as the sessions' writes left it are noted in the text ("!CLOSED",
//   its name from when only a close noted them): after each write transaction (its commit made
//   under the counters' byte, so that no other session reads the note between the two), after
//   each statement written alone, and at the close. An open that finds them moved, whoever else
//   holds the file, and a session about to write that finds them moved since its own last write
//   or the last note, know something else wrote it (a copy, a tool, a fault) and check it whole
//   before anything is written; a fault that keeps the file's time and size is found at the next
//   day's check;
// - the last check whole is dated in the text ("!CHECKED" day and the file's identity), so the
//   first open for writing of each day checks the file, and a file replaced by another (a backup
//   restored, a copy) is checked at its first open. A session that finds the file damaged takes
//   the note of its state away: every open after it checks the file whole.
// The byte locks go with the process that held them, so several workstations sharing the file
// need nothing more than the folder SQLite already needs.
//
// The locks are open-file-description locks (F_OFD_SETLK): they belong to this open of the side
// file, not to the process, and closing the side file never drops SQLite's own POSIX locks on
// the database (those live on another file). The side file stays: removing it would let two
// processes lock two different files of the same name. The side file must live where the
// database does (a shared folder whose file system honours byte locks, as SQLite needs too).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>

namespace platform::db {

class OpenLock {
public:
    enum class Mode { Shared, Exclusive };

    // Raises 3045 when an exclusive open meets another open, 3356 when any open meets an
    // exclusive one. A read-only open on a folder where the side file cannot be made goes on
    // without it (nothing can write there anyway); any other open raises 3051 then.
    // An open for writing (not readOnly) is a session of the file.
    static std::unique_ptr<OpenLock> Acquire(const QString& databasePath, Mode mode, bool readOnly);
    ~OpenLock();

    OpenLock(const OpenLock&) = delete;
    OpenLock& operator=(const OpenLock&) = delete;

    static QString SideFilePath(const QString& databasePath);

    // Edit's lock on a row: false when another open of the file holds it. Taken again by this
    // open, it stays one lock.
    bool LockRow(const QByteArray& table, qint64 rowid);
    void UnlockRow(const QByteArray& table, qint64 rowid);
    // Another open of the file has the row in edit (Delete is refused then, as Jet refuses it);
    // only asks, this open's own locks stay as they are.
    bool RowLockedElsewhere(const QByteArray& table, qint64 rowid) const;
    // The counter AddNew gives: at least atLeast (the next after the rows written), after every
    // number already handed out by any open of the file. 3260 when the side file stays locked.
    // held: this open holds the database's write lock, so the counter may stay here until
    // WriteEnded.
    qint64 ReserveCounter(const QByteArray& table, qint64 atLeast, bool held);
    // Whether the table's counter is kept here in the current hold (otherwise the next
    // ReserveCounter reads the file, and its caller owes it the first number free in the table).
    bool HoldsCounter(const QByteArray& table) const;

    // This session must check the database whole before it writes: a session ended without
    // closing it, the file written by something else since the last close, or no check of this
    // file today (or the side file cannot tell).
    bool WholeCheckDue() const { return wholeCheckDue_; }
    // The check is due for more than the day's turn: a session ended without closing the file,
    // something else wrote it, another file was put in its place, or the side file cannot tell.
    // Such a file is checked at the open.
    bool WholeCheckSuspect() const { return wholeCheckSuspect_; }
    // The database was found whole as it is now: today's date and its state are kept and the ended
    // sessions seen at the open forgotten.
    void NoteWholeCheck();
    // The day's check found the file whole as it stood in checkedState: today's date is kept, and
    // the state when nothing but the sessions' noted writes moved the file since.
    void NoteDaysCheck(const QByteArray& checkedState);
    // The file was found damaged: its state's note is taken away so that every open checks it, and
    // this session notes nothing more.
    void NoteDamage();

    // Before this session writes: the file moved since its own last write or the last note, by
    // something no session noted (then it must be checked whole before anything is written).
    bool MovedWithoutNote();
    // A write transaction is about to commit: the counters' byte is taken until WriteEnded, so that
    // no session reads the note of the file's state between the commit and the note.
    void BeginCommit();
    // A write reached the file (a commit, a rollback, a statement written alone): the counters kept
    // here go back to the file and the file's state is noted.
    void WriteEnded();

    // The file's time and size now, as the notes write them.
    static QByteArray FileState(const QString& databasePath);

private:
    OpenLock(int descriptor, bool writable) : descriptor_(descriptor), writable_(writable) {}

    // Lists this open as a session and sees what the text tells of the file's last check.
    void BeginSession();
    void EndSession();
    // Whether this session's writes may be noted as the file's state: a session that opened a
    // suspect file notes nothing until it has checked it, and one that found it damaged nothing.
    bool MayNoteState() const { return sessionByte_ >= 0 && !wholeCheckSuspect_ && !damaged_; }
    // The text with the file's state noted as it is now; the state kept as this session's own.
    void NoteState(QByteArray& text);
    // The counters kept in the hold written back into the text.
    void PutBackCounters(QByteArray& text);

    struct HeldCounter {
        qint64 next = 0;  // the next number this open gives
        qint64 bound = 0; // what the file says, above every number given here
    };
    // The counters kept here go back to the file (at the close).
    void EndHold();
    // The file's counters as "TABLE<tab>next" lines, under the counters' byte.
    QByteArray ReadCounters() const;
    bool WriteCounters(const QByteArray& text) const;
    // The stored next number of key in text, and text without its line.
    static qint64 TakeCounter(QByteArray& text, const QByteArray& key);

    int descriptor_ = -1;
    bool writable_ = false; // opened for writing: row locks and counters kept in the file
    QHash<QByteArray, HeldCounter> held_;
    QString databasePath_;
    int sessionByte_ = -1;          // this session's byte, -1 without a session
    QList<QByteArray> endedSessions_; // the lines of sessions that ended unclosed, seen at the open
    bool wholeCheckDue_ = false;
    bool wholeCheckSuspect_ = false;
    bool damaged_ = false;
    bool commitHoldsCounters_ = false; // the counters' byte taken by BeginCommit
    QByteArray knownState_;            // the file's state as this session's last write or the last note left it
};

} // namespace platform::db
