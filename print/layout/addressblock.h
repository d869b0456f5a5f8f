// A recipient's address block beside the office letterhead, on the current page of the print
// job: letters, fee statements, account statements, slips.
#pragma once

#include "platform/db/recordset/recordset.h"

namespace kvb {

// Draws the letterhead, then the holder's name and address of the recordset's current row
// (fields JFC_NOM, JFC_ADRESSE, JFC_COMPADR1, JFC_COMPADR2, JFC_CODPOST, JFC_VILLE, and JFC_PAYS
// for an ordinary account, TYPE 0 or empty).
void PrintJobAddressBlock(const platform::db::Recordset& account);

} // namespace kvb
