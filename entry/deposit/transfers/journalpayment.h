// The payment-detail string (ParseLcrString's layout) of a transfer to a journal's bank account,
// read from the journal's CPT row.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>

namespace kvb {

// payee stands in the beneficiary's place: the account's holder, or the office for a request
// made in its name.
QString JournalPaymentString(const platform::db::Recordset& rs, const QString& payee);

} // namespace kvb
