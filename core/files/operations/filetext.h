// Whole files read and written as one text, one character per byte in the workstation's code
// page (Windows-1252), and the test of whether a name exists.
#pragma once

#include <QString>

namespace kvb {

// True when a file, or a folder, of that name exists. Never raises.
bool ExistsFile(const QString& path);

// True when a file of that name exists with the read-only attribute (here: no write permission
// for its owner). Windows refuses to replace or delete such a file; so does the program.
bool IsReadOnlyFile(const QString& path);

// The whole file, one character per byte; "" when ExistsFile is False. A file that exists but
// cannot be read raises 70 or 75.
QString ReadFileText(const QString& path);

// Replaces the file by exactly the text's characters as bytes, nothing added. The new file is
// written whole beside the old one and then takes its place, so a failure leaves the old file as
// it was; the failure (missing folder, read-only file) raises 53, 70, 75 or 76.
void WriteFileText(const QString& text, const QString& path);

} // namespace kvb
