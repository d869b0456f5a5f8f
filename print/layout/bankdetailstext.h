// The bank details of an address record on one line: receipts, RTF letters, direct-debit lists
// and files, transfer slips.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>

namespace kvb {

// "<IBAN> <BIC>" when preferIban and BQ_IBAN is set; else JFC_PAYS when it is set; else the
// French details "<bank> <branch> <account> <key>" (empty fields keep their blanks).
QString GetBankDetailsText(const platform::db::Recordset& rs, bool preferIban);

} // namespace kvb
