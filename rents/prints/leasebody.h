// The lease's blocks that the record sheet and the collections table share: both parties with
// their addresses, the first lot with the lease dates and terms, the building with the rent, its
// tax and the indexation.
#pragma once

#include "platform/db/recordset/recordset.h"

namespace kvb {

struct LeaseBodyLayout {
    qint32 dx = 0;     // added to every x of the sheet's places
    int rowShift = 0;  // added to the rows of the lot and building blocks (the parties stay)
    // The sheet: address lines at fixed places with the telephones, certificates' dates. Otherwise
    // the collections table: the address closed up, certificates' states in words.
    bool sheet = true;
};

// Draws the blocks of lease num into the current page; a record not found reads empty.
void DrawLeaseBody(const platform::db::Recordset& lease, const platform::db::Recordset& lot,
                   const platform::db::Recordset& building, qint32 num, const LeaseBodyLayout& layout);

} // namespace kvb
