// Copying one file. A copy is written whole beside its target and only then takes the target's
// place, so a failed copy leaves the old target as it was; it keeps the source's date and time
// of last change, as Windows' copies do (the component copies compare them). A database's
// "-journal" goes with it: the copy carries its source's, and never keeps the one of the file it
// replaced.
#pragma once

#include <QString>

namespace kvb {

// Copies source onto target (both any path text). Raises the file error of the failure: 53 or 76
// for a missing source, 70 for a read-only target or a folder that may not be written.
void CopyFileWhole(const QString& source, const QString& target);

// The same block by block, with the progress window titled caption ("Copie automatique" when
// empty) showing "Copie en cours... " and the share done. Answers True when the target ends up as
// long as the source; False when the source cannot be read or the target cannot be replaced or
// written (a read-only target is left as it was).
bool CopyFileProgress(const QString& source, const QString& target, const QString& caption);

} // namespace kvb
