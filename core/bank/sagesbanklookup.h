// Whether bank details are those of a land-registry or tax service of the reference database.
#pragma once

#include "platform/db/recordset.h"

namespace kvb {

// The current row of rs gives CDBQ, CDGUI, COMPTE and CLE; True when table SAGES of the
// reference database has a row whose CDBQ, CDGUI, COMPTE2 and CLE2 are those values (the
// table's values as stored, blanks included). False when the reference database is closed.
bool ExistsSagesBank(const platform::db::Recordset& rs);

} // namespace kvb
