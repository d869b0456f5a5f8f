// The entry lines the rent runs write themselves (insurance premiums, remittances of receipts,
// fee invoices) go through the entry posting's line writer; this gives them their shape.
#pragma once

#include "entry/posting/ecrlinewriter.h"

namespace kvb {

// A posted line (AVANCE 0) on the journal, its label in capitals when the office types so.
EcrLine RentEcrLine(qint32 noEcr, qint32 numCpt, int journal, const platform::Variant& date, const QString& voucher, QString label,
                    double mt, const QString& codeLf = QString(), qint32 numLf = 0);

} // namespace kvb
