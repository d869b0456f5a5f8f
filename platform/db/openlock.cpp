/*
 * Holds a lock on the first byte of a side file for as long as the OpenLock object lives.
 */
#include "platform/db/openlock.h"

#include "platform/db/daoerrors.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

namespace platform::db {

QString OpenLock::SideFilePath(const QString& databasePath)
{
    return databasePath + QStringLiteral("-lock");
}

std::unique_ptr<OpenLock> OpenLock::Acquire(const QString& databasePath, Mode mode, bool readOnly)
{
    const QByteArray side = QFile::encodeName(SideFilePath(databasePath));
    int descriptor = ::open(side.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    // A read lock needs only a readable descriptor, so a shared open can use a side file it may
    // not write. A write lock needs write access.
    if (descriptor < 0 && mode == Mode::Shared)
        descriptor = ::open(side.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (readOnly && mode == Mode::Shared)
            return nullptr;
        RaiseJet(jeterr::CannotOpenFile, databasePath);
    }
    // Zeroed because F_OFD_SETLK demands an l_pid of 0.
    struct flock lock = {};
    lock.l_type = mode == Mode::Exclusive ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    if (::fcntl(descriptor, F_OFD_SETLK, &lock) != 0) {
        ::close(descriptor);
        if (mode == Mode::Exclusive)
            RaiseJet(jeterr::FileInUse, databasePath);
        RaiseJet(jeterr::OpenedExclusively);
    }
    return std::unique_ptr<OpenLock>(new OpenLock(descriptor));
}

// Closing the descriptor also gives up the lock.
OpenLock::~OpenLock()
{
    ::close(descriptor_);
}

} // namespace platform::db
