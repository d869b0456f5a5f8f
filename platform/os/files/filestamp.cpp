#include "platform/os/files/filestamp.h"

#include <QFile>

#include <sys/stat.h>

namespace platform {

FileStamp StampOfFile(const QString& nativePath)
{
    struct stat status {};
    if (::stat(QFile::encodeName(nativePath).constData(), &status) != 0)
        return FileStamp{};
    return FileStamp{qint64(status.st_size), qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec};
}

} // namespace platform
