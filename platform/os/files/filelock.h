// Byte-range locks between processes, as Windows locks regions of a file (the shared lock file of
// an accounting year, the logged-users file). Each SharedFile is one open file description with
// its own open-file-description locks, so two SharedFile objects contend even inside one process,
// as two Windows handles do. Windows region locks are mandatory: reading or writing bytes that
// another handle holds fails, and SharedFile refuses the same way (error 70).
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <vector>

namespace platform {

// A range of bytes; a length of 0 reaches to the end of the file, however long it grows.
struct ByteRange {
    qint64 offset = 0;
    qint64 length = 0;

    // Record number (from 1) of a file of records of the given size, as VB's "Lock #f, n" counts.
    static ByteRange record(qint64 number, qint64 size) { return {(number - 1) * size, size}; }
    static ByteRange wholeFile() { return {0, 0}; }

    bool overlaps(const ByteRange& other) const;
    bool operator==(const ByteRange& other) const = default;
};

class SharedFile {
public:
    enum class Creation { OpenExisting, CreateIfMissing };

    // Opens the file (any path text of the system) for reading and writing, shared; raises 53, 70,
    // 75 or 76 when it cannot. Destroying the object closes it, which releases its locks.
    explicit SharedFile(const QString& path, Creation creation = Creation::CreateIfMissing);
    ~SharedFile();
    SharedFile(const SharedFile&) = delete;
    SharedFile& operator=(const SharedFile&) = delete;

    const QString& nativePath() const { return nativePath_; }

    // Takes the range without waiting. False when another handle, of this process or another,
    // holds part of it, and, as on Windows, when this handle already holds part of it.
    bool tryLock(const ByteRange& range);

    // Tries again every pollInterval until the range is taken or the timeout has passed, calling
    // onPoll between tries (the window layer lets its events run there).
    bool lock(const ByteRange& range, std::chrono::milliseconds timeout,
              const std::function<void()>& onPoll = {},
              std::chrono::milliseconds pollInterval = std::chrono::milliseconds(50));

    // Releases a range this handle took; raises 70 when it holds no lock of exactly that range.
    void unlock(const ByteRange& range);

    // True when another handle holds part of the range.
    bool isLockedElsewhere(const ByteRange& range) const;

    // Reads up to length bytes at offset (fewer at the end of the file); raises 70 when another
    // handle holds part of the range.
    QByteArray read(qint64 offset, qint64 length) const;

    // Writes the bytes at offset, growing the file as needed; raises 70 when another handle holds
    // part of the range.
    void write(qint64 offset, QByteArrayView bytes);

    // The same without the refusal: for data that shares its bytes with lock records (the entry
    // counter of the shared lock file), which must be written and read whoever holds a lock there.
    QByteArray readIgnoringLocks(qint64 offset, qint64 length) const;
    void writeIgnoringLocks(qint64 offset, QByteArrayView bytes);

    qint64 size() const;

    // True while the path names this very file: false once another writer has replaced or
    // removed it (the INI files are replaced whole by renaming).
    bool isStillAt(const QString& nativePath) const;

private:
    void refuseWhenLockedElsewhere(qint64 offset, qint64 length) const;

    QString nativePath_;
    int fd_ = -1;
    std::vector<ByteRange> held_;
};

} // namespace platform
