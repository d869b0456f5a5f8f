// One copy of the program per user and data folder: a second start on the same folder by the
// same user ends at once and says why, unless Shift is held down. Copies of other users or on
// other data folders run side by side; the consultation post runs under its own name and is a
// program of its own here.
#pragma once

#include <QString>

namespace kvb {

// The lock file that marks the copy of program exeName working on dataFolder, in the user's own
// temporary folder.
QString InstanceLockPath(const QString& dataFolder, const QString& exeName);

// The start-up's test, once the data folder is known: another copy holds it and Shift is not
// held down; the user is told so. Otherwise this copy holds the folder until it ends (or
// ReleaseInstanceLock).
bool RefuseSecondInstance(const QString& dataFolder);
void ReleaseInstanceLock();

// The name of this copy's work folder under the user's temporary folder: the program's name
// ("KVB", "KVBC"), "-" and the key of the data folder, so that offices opened side by side keep
// their drafts, letters and "Kvb.log" apart and each office finds its own again at the next start;
// a second copy on the same folder (Shift held) adds its process number.
QString InstanceWorkFolderName(const QString& dataFolder, const QString& exeName);

} // namespace kvb
