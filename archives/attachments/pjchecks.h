// What the attachments window refuses: a name that would leave the account's folder or that a
// file system cannot hold, a file above 200 MB, and any file that would run rather than open.
#pragma once

#include <QString>

namespace kvb {

// "" when the name may be used; otherwise the message that refuses it.
QString PJNameRefusal(const QString& name);

// The length in MB, rounded to the nearest whole number with halves to the even one, is above 200.
bool PJTooLarge(qint64 bytes);

// A program, script or shortcut by its extension, or a file marked executable.
bool PJIsProgram(const QString& path);

} // namespace kvb
