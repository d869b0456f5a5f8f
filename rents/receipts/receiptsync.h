// The pieces of the waiting receipts repaired from the copy of the previous accounting year that
// the annual closing left in the ANT folder (the receipt print renumbered them there).
#pragma once

#include <QString>

namespace kvb {

// The previous year's copy of the open database: "ANT\<base>DD-MM-YYYY.MDB" of the year before the
// accounting year, the latest date among several; "" when there is none.
QString PreviousYearCopyPath();

// Copies the archive rows' PIECE into the current rows of the same NUM, NUMLOC and TOT, in one
// transaction; the archive is only read. The rows changed, or -1 when the copy cannot be read
// (error receives the reason, nothing changed).
int SyncDelayedReceiptsFrom(const QString& archivePath, QString& error);

// SyncRecuDelaiAnt: asks, requires the technician, then synchronises and says the outcome.
void SyncRecuDelaiAnt();

} // namespace kvb
