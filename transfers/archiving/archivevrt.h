// The history of transfers: a row of VIREMENTS copied into VRTVALID once the CDC answered for
// good or the transfer was deleted.
#pragma once

#include "platform/db/recordset/recordset.h"

namespace kvb {

// Appends VRTVALID rows: the history's recordset, the accounting date and the deposit-account
// mode are read once for all the rows a run archives.
class VrtArchive {
public:
    VrtArchive();
    // The VRTVALID row of VIREMENTS row (its current row, left untouched); presumedOk 1 when it
    // is archived as presumed OK.
    void Add(const platform::db::Recordset& row, int presumedOk);

private:
    platform::db::Recordset out_;
    platform::Variant accountingDate_; // Empty when the accounting date is not a date
    bool depositMode_ = false;
};

// ArchiveVRT: one row archived on its own (VrtArchive::Add).
void ArchiveVRT(const platform::db::Recordset& row, int presumedOk);

} // namespace kvb
