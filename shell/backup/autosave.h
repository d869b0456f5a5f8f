// The automatic copies of the current accounting database on this workstation's own disk, in
// "C:\TALVO-SAV\AUTOSAVE\": taken at most every 30 minutes while entries are posted and once
// more when the program closes, only when the database file changed since the last copy.
// KVB.INI [PARAM] AUTOSAVE is the number of copies to keep (0 or missing: no copies);
// AUTOSAVE_CHECK and AUTOSAVE_LAST carry the times of the last check and of the file copied.
#pragma once

#include <QDateTime>
#include <QString>

namespace kvb {

// Copies are kept and the open database is the current one (its file name ends with "KVB.MDB").
bool AutoSaveApplies();

// The name of a copy: the database file name upper-cased, each "KVB" preceded by the copy time
// "YYYYMMDD-hhmmss - ", so that the names sort by copy time.
QString AutoSaveCopyName(const QString& databaseFileName, const QDateTime& when);

// Takes a copy when one is due (or at once with force) and the file changed since the last one;
// records the check in any case. Does nothing unless AutoSaveApplies.
void CheckAutoSave(bool force);

// Takes a copy now; True when the copy is complete. False without doing anything when AUTOSAVE
// is not above 0. The older copies are deleted only once the new one is whole, keeping the
// AUTOSAVE − 1 newest of them when more than AUTOSAVE were there; a deletion that fails raises.
bool MakeAutoSaveCopy();

} // namespace kvb
