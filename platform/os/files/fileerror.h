// Turns a failed file operation into the VB error the system's routines test
// (53 file not found, 70 permission denied, 75 path/file access error, 76 path not found).
#pragma once

#include <QString>

namespace platform {

enum class FileAccess { Read, Write };

// errnoValue is the errno of the failed system call; 0 when the failure came through Qt,
// which keeps no reliable cause: the file system is then inspected as it stands.
[[noreturn]] void RaiseFileError(const QString& nativePath, FileAccess access, int errnoValue = 0);

} // namespace platform
