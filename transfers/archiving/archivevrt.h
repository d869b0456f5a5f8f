// The history of transfers: a row of VIREMENTS copied into VRTVALID once the CDC answered for
// good or the transfer was deleted.
#pragma once

#include "platform/db/recordset/recordset.h"

namespace kvb {

// ArchiveVRT: appends the VRTVALID row of VIREMENTS row (its current row, left untouched);
// presumedOk 1 when it is archived as presumed OK.
void ArchiveVRT(const platform::db::Recordset& row, int presumedOk);

} // namespace kvb
