// Filling the account archive: the copy of one account and its posted lines of one year (run by
// the annual closing for every account), and the rebuild of the whole archive from the year
// copies. The rebuild takes a safety copy of the archive first and puts it back when a year copy
// cannot be read, so a failed rebuild leaves the archive as it was.
#pragma once

#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"

namespace kvb {

// Copies into archive the account of the current row of a CPT result of yearDb, with its posted
// lines of that year, and sets its totals and last movement from them. Tests alone: road missing: the purge and the annual closing do not copy accounts this way yet.
void CopyCptToArchive(platform::db::Database archive, platform::db::Database yearDb, const platform::db::Recordset& row);

// The same copy for every account of yearDb, its lines read once, the progress window titled
// caption showing the share of accounts done.
void CopyYearToArchive(platform::db::Database archive, platform::db::Database yearDb, const QString& caption);

// Empties the archive and fills it again from every year copy, oldest first. Unless quiet, tells
// the end. Answers false, after its message, when it stopped: no safety copy, or a year copy
// that cannot be read (the safety copy is then put back).
bool GenereArchive(bool quiet);

} // namespace kvb
