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

} // namespace kvb
