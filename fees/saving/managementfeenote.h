// The invoice of a client's management fees, written as a settled fee note: its header, the open
// and invoiced lines of the fees and of their VAT, a new invoice (or credit-note) number waiting
// for its print, all as one whole under record 5 of the lock file.
#pragma once

#include <QString>

namespace kvb {

// CreateTaxeGestion: the fees (base × rate) and their VAT at the accounting date's "TVA" rate on
// the client's account. Answers the number issued, "" when the total is nothing or record 5 could
// not be taken (nothing written). Errors of the database go to the caller, nothing written.
QString CreateTaxeGestion(qint32 client, double base, double rate, const QString& feeAccount, const QString& vatAccount);

} // namespace kvb
