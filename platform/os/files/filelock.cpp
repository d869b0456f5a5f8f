#include "platform/os/files/filelock.h"

#include "platform/os/files/fileerror.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/error.h"

#include <QElapsedTimer>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace platform {

namespace {

struct flock fileLockDescription(short type, const ByteRange& range)
{
    struct flock description {};
    description.l_type = type;
    description.l_whence = SEEK_SET;
    description.l_start = range.offset;
    description.l_len = range.length;
    description.l_pid = 0; // required by open-file-description locks
    return description;
}

int fileLockControl(int fd, int command, struct flock* description)
{
    int result;
    do {
        result = ::fcntl(fd, command, description);
    } while (result == -1 && errno == EINTR);
    return result;
}

[[noreturn]] void fileLockRaiseLocked(const QString& nativePath)
{
    Raise(err::PermissionDenied,
          QStringLiteral("Permission refusée : une zone du fichier %1 est verrouillée par un autre poste")
              .arg(nativePath));
}

// Negative positions come only from bad record numbers; the OS would answer something else.
void fileLockCheckRange(qint64 offset, qint64 length)
{
    if (offset < 0 || length < 0)
        Raise(err::InvalidProcedureCall,
              QStringLiteral("Zone de fichier invalide : position %1, longueur %2").arg(offset).arg(length));
}

} // namespace

bool ByteRange::overlaps(const ByteRange& other) const
{
    const bool endsBeforeOther = length != 0 && offset + length <= other.offset;
    const bool otherEndsBefore = other.length != 0 && other.offset + other.length <= offset;
    return !endsBeforeOther && !otherEndsBefore;
}

SharedFile::SharedFile(const QString& path, Creation creation) : nativePath_(MapPath(path))
{
    const int flags = O_RDWR | O_CLOEXEC | (creation == Creation::CreateIfMissing ? O_CREAT : 0);
    do {
        fd_ = ::open(QFile::encodeName(nativePath_).constData(), flags, 0666);
    } while (fd_ == -1 && errno == EINTR);
    if (fd_ == -1)
        RaiseFileError(nativePath_, FileAccess::Write, errno);
}

SharedFile::~SharedFile()
{
    ::close(fd_);
}

bool SharedFile::tryLock(const ByteRange& range)
{
    fileLockCheckRange(range.offset, range.length);
    for (const ByteRange& mine : held_) {
        if (mine.overlaps(range))
            return false;
    }
    struct flock description = fileLockDescription(F_WRLCK, range);
    if (fileLockControl(fd_, F_OFD_SETLK, &description) == -1) {
        if (errno == EAGAIN || errno == EACCES)
            return false;
        RaiseFileError(nativePath_, FileAccess::Write, errno);
    }
    held_.push_back(range);
    return true;
}

bool SharedFile::lock(const ByteRange& range, std::chrono::milliseconds timeout,
                      const std::function<void()>& onPoll, std::chrono::milliseconds pollInterval)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!tryLock(range)) {
        if (elapsed.elapsed() >= timeout.count())
            return false;
        if (onPoll)
            onPoll();
        std::this_thread::sleep_for(pollInterval);
    }
    return true;
}

void SharedFile::unlock(const ByteRange& range)
{
    const auto mine = std::find(held_.begin(), held_.end(), range);
    if (mine == held_.end())
        Raise(err::PermissionDenied,
              QStringLiteral("Permission refusée : la zone à libérer n'est pas verrouillée dans %1").arg(nativePath_));
    struct flock description = fileLockDescription(F_UNLCK, range);
    if (fileLockControl(fd_, F_OFD_SETLK, &description) == -1)
        RaiseFileError(nativePath_, FileAccess::Write, errno);
    held_.erase(mine);
}

bool SharedFile::isLockedElsewhere(const ByteRange& range) const
{
    fileLockCheckRange(range.offset, range.length);
    struct flock description = fileLockDescription(F_WRLCK, range);
    if (fileLockControl(fd_, F_OFD_GETLK, &description) == -1)
        RaiseFileError(nativePath_, FileAccess::Read, errno);
    return description.l_type != F_UNLCK;
}

void SharedFile::refuseWhenLockedElsewhere(qint64 offset, qint64 length) const
{
    fileLockCheckRange(offset, length);
    if (length > 0 && isLockedElsewhere({offset, length}))
        fileLockRaiseLocked(nativePath_);
}

QByteArray SharedFile::read(qint64 offset, qint64 length) const
{
    refuseWhenLockedElsewhere(offset, length);
    return readIgnoringLocks(offset, length);
}

QByteArray SharedFile::readIgnoringLocks(qint64 offset, qint64 length) const
{
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
        const ssize_t got = ::pread(fd_, bytes.data() + done, length - done, offset + done);
        if (got == -1 && errno == EINTR)
            continue;
        if (got == -1)
            RaiseFileError(nativePath_, FileAccess::Read, errno);
        if (got == 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    return bytes;
}

void SharedFile::write(qint64 offset, QByteArrayView bytes)
{
    refuseWhenLockedElsewhere(offset, bytes.size());
    writeIgnoringLocks(offset, bytes);
}

void SharedFile::writeIgnoringLocks(qint64 offset, QByteArrayView bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, offset + done);
        if (put == -1 && errno == EINTR)
            continue;
        if (put == -1)
            RaiseFileError(nativePath_, FileAccess::Write, errno);
        done += put;
    }
}

qint64 SharedFile::size() const
{
    struct stat status {};
    if (::fstat(fd_, &status) == -1)
        RaiseFileError(nativePath_, FileAccess::Read, errno);
    return status.st_size;
}

bool SharedFile::isStillAt(const QString& nativePath) const
{
    struct stat mine {}, named {};
    if (::fstat(fd_, &mine) == -1 || ::stat(QFile::encodeName(nativePath).constData(), &named) == -1)
        return false;
    return mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
}

} // namespace platform
