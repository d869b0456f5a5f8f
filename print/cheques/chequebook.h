// The chequebooks of a bank journal: the journal's row keeps the number of copies to print, its
// printer and the last number used in each of three chequebooks (DERNLC, DERNLC2, DERNLC3); the
// workstation says which one it uses (NUMRC for the cash and cheque-portfolio accounts 511 and
// 541, NUMLC for the others).
#pragma once

#include <QString>

namespace kvb {

// NCOPIES of the journal's row rounded halves to even when it is 1 to 9; 1 otherwise or without row.
qint16 GetChequeCopies(const QString& journal);

// KVB.INI [LCR] "JL<code>" when [LCR] MODE is "INI" (any case), else NOMIMP; "" without row.
QString GetChequePrinter(const QString& journal);

// The next number of the journal's chequebook on seven digits; "" when the journal has no row.
QString GetNextChequeNo(const QString& journal);

// Records the number as the last one used in the journal's chequebook; nothing without row.
void SetLastChequeNo(const QString& journal, const QString& number);

} // namespace kvb
