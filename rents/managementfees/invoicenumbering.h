// The numbers of the fee invoices and credit notes that rent collection makes, in the ordinary
// numbering and in the advance-entry one, whose "AV" numbers the posting of advance entries
// replaces with ordinary ones.
#pragma once

#include <QString>

namespace kvb {

// NextNumFact: "F" (amount ≥ 0) or "A" and the next ordinary number (counters 6 and 7, more
// digits past 99999, never "F00000"); in advance mode the counters 228 and 229, the next value
// modulo 1000 on three digits and "AV". The counter used is increased; run it inside the caller's
// transaction so that a failed posting gives the number back.
QString NextNumFact(double amount, bool advance);

} // namespace kvb
