// The daily and monthly backups themselves: the files of a list of the backup settings put in
// one zip archive on this workstation's disk, "C:\TALVO-SAV\KVBJ\" for the daily backups and
// "C:\TALVO-SAV\KVBM\" for the monthly ones, named by the time of the backup
// ("YYYYMMDD-hhmmss - KVBJ.ZIP") so that the names sort by time. A few of the newest archives of
// each kind are kept; the oldest go only once the new archive is complete.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kvb {

// "KVBJ" or "KVBM".
QString BackupArchiveFolder(const QString& kind);
// How many archives of the kind are kept, the new one included: a working week of daily
// backups, a year of monthly ones.
int BackupArchivesKept(const QString& kind);

// The archive of a backup made at that time: its folder and "YYYYMMDD-hhmmss - <kind>.ZIP".
QString BackupArchiveName(const QString& kind, const QDateTime& when);

// Archives the list's files (a folder entry "...\*.*" with its whole tree), each under its full
// path without the drive's colon, then deletes the archives beyond those kept. "" when done;
// otherwise the reason, and no archive was deleted.
QString MakeBackupArchive(const QString& kind, const QStringList& list, const QDateTime& when);

} // namespace kvb
