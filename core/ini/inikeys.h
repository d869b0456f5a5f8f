// Keys of INI files, read and written as the Windows profile functions do: a missing file or key
// gives the default, and a value comes back at most 254 characters long, as the system's fixed
// buffer of 255 characters cuts it. Paths are any path text of the system; a bare file name
// ("RERERERIZ.INI") names a file of the Windows folder.
#pragma once

#include <QString>

namespace kvb {

QString ReadIniKey(const QString& section, const QString& key, const QString& defaultValue, const QString& file);

// The value read as the system reads a number into an Integer: its leading number (Val), halves
// rounded to even; a number out of range gives 0.
int ReadIniKeyNumber(const QString& section, const QString& key, const QString& defaultValue, const QString& file);

// The outcome is not checked: a file that cannot be written keeps what it had.
void WriteIniKey(const QString& section, const QString& key, const QString& value, const QString& file);

} // namespace kvb
