// The schema version an accounting-year database records in parameter 46, as the upgrade chain
// reads it before every step and as each step records it when it ends.
#pragma once

#include <QtGlobal>

namespace kvb {

// Parameter 46 of the open database read as a number: an empty, missing or non-numeric value
// counts as 0.
qint32 ReadDbVersion();

// Writes parameter 46 = the text of version (WritePref, so a missing row is created).
void RecordDbVersion(qint32 version);

} // namespace kvb
