// The history of pointed entries that the bank reconciliation reads, RBQ_DT: one row per pointed
// entry of every closed year since 1998 and of the current year, its piece written on eight
// characters.
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

// The first character of the piece, then the number the rest forms as "0000000": "F34567" gives
// "F0034567", "F" gives "F0000000".
QString RbqDtPiece(const QString& piece);

// The closed-year copies "ANT\<base name>DDMMYYYY.MDB" or "ANT\<base name>DD-MM-YYYY.MDB" of the
// open database; other files of that folder are not copies.
QStringList ClosedYearCopies();

// Every pointed entry of source added to RBQ_DT of the open database, the progress window
// showing label then " - " and the share done.
void AddPointedEntriesToRbqDt(platform::db::Database source, const QString& label);

// RBQ_DT emptied and filled again from the closed-year copies whose year is 1998 or later. A
// copy that does not open is logged and passed over.
void RebuildRbqDtFromClosedYears();

} // namespace kvb
