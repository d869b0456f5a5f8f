// The chequebooks of a bank journal: the journal's row keeps the last number used in each of
// three chequebooks (DERNLC, DERNLC2, DERNLC3); the workstation says which one it uses (NUMRC for
// the cash and cheque-portfolio accounts 511 and 541, NUMLC for the others).
#pragma once

#include <QString>

namespace kvb {

// The next number of the journal's chequebook on seven digits; "" when the journal has no row.
QString GetNextChequeNo(const QString& journal);

} // namespace kvb
