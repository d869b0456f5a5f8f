// What tells that a file changed on the disk without reading it: its size and the time of its
// last change, read in one look at the file and compared without any time zone.
#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {

struct FileStamp {
    qint64 size = -1;     // -1: no such file
    qint64 modified = 0;  // nanoseconds since the epoch
    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOfFile(const QString& nativePath);

} // namespace platform
