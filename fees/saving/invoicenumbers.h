// Invoice and credit-note numbers: "F" (invoice) or "A" (credit note) and a counter written on five
// digits at least; past 99999 the number takes more digits rather than starting again, so that no
// number is ever given twice. "F00000" marks rows invoiced under no number and is never issued.
#pragma once

#include <QString>

namespace kvb {

// The number of the counter's value: the letter and the value on five digits at least.
QString FeeInvoiceNumber(QChar letter, qint64 value);

// Issues the next invoice (creditNote false, counter 6) or credit-note number (counter 7) and
// stores the counter increased; run it inside the save's transaction so that a failed save gives
// the number back.
QString IssueFeeInvoiceNumber(bool creditNote);

} // namespace kvb
