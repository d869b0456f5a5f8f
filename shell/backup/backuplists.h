// The file lists of the backups, kept in the backup settings "Qzt.ini" (at the place the
// system-path redirection gives that bare name): one section per list, "KVBJ" the daily backup,
// "KVBM" the monthly backup, "VLD" the payroll program's backup, with the keys "Save0" …
// "Save<n-1>" (full paths; a folder as its path followed by "\*.*"), NbSave = n, and NoModif.
// The program rewrites them at each closing from the template "ANX\QZTParam.txt" of the data
// folder, for the lists parameters 206, 207 and 208 say it maintains.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// Where the backup settings live.
QString BackupSettingsPath();

// The payroll program is installed: its folder (parameter 173) holds "ABC.EXE" while
// "C:\VEVAZUZ\VLD\VLD.4DD" does not exist, or holds "VLD.4DD".
bool IsVldPresent();

// Puts one template line into a list: "?KVB\" stands for the data folder, "?VLD\" for the
// payroll program's folder. sign −1 removes the first entry equal to the line (case ignored).
// sign +1 appends the line itself, or with expand each file and folder the line matches: a
// folder as its path + "\*.*", a file as its path, except the consultation program "KVBC.EXE".
void AddBackupListEntry(QStringList& list, const QString& line, bool expand, int sign);

// Writes the lists of the template into the backup settings, then NoModif in the three
// sections; only while entry is allowed in a database other than the demonstration one and
// the template exists.
void WriteBackupLists();

// The entries of one list of the backup settings ("KVBJ", "KVBM"), NbSave of them.
QStringList ReadBackupList(const QString& kind);

// What a backup of that kind archives: its list in the backup settings, or, when the office has
// none (a new data folder, no template), the whole data folder.
QStringList BackupFiles(const QString& kind);

} // namespace kvb
