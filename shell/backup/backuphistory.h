// The history of the backups, "C:\VEVAZUZ\QZT\HISTO.KVB": one line per backup, fields separated
// by tabs: its number, date, time, kind ("KVBJ", "KVBM") and destination. The opening of a
// database takes the monthly backups from it into the activity journal.
#pragma once

#include <QDateTime>
#include <QString>

namespace kvb {

// Adds the line of a backup just made, numbered after the highest number of the file. A
// history that cannot be written is passed over: the backup itself is made.
void RecordBackupHistory(const QString& kind, const QString& destination, const QDateTime& when);

} // namespace kvb
