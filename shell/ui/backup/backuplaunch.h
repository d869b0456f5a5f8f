// Starting the daily or monthly backup once the program is closing: the other workstations are
// asked to quit, the windows and databases are closed, and the files of the backup's list are
// archived (backuparchive.h) and recorded in the backup history (backuphistory.h).
#pragma once

#include <QString>
#include <functional>

namespace kvb {

// Runs the backup of that kind ("KVBJ" daily, "KVBM" monthly) over its files (BackupFiles);
// checkNetwork asks the other workstations to quit first. False when nothing was backed up and
// the program goes on: the other workstations did not all quit, or a window refused to close
// (the quit signal is then withdrawn). True once the backup ran, successful or not (a failure is said in a message box):
// the databases are closed and the caller ends the program.
bool LaunchSauvegarde(const QString& kind, bool checkNetwork, const std::function<void(bool)>& setTimer1Enabled = {});

} // namespace kvb
