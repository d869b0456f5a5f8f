// The counters a base fee note keeps of the notes derived from it: the reduction notes
// (IEMOLREM, IEMOLREMCOUNT) and the NOT2 notes (INOT2, INOT2COUNT) with a total.
#pragma once

#include <QString>

namespace kvb {

// number: a fee-note number, possibly with trailing letters ("004567P"); comes back as the base
// note's number, or "000000" when no base note exists (then nothing is counted).
void UpdateTaxeAnnexCounts(QString& number);

} // namespace kvb
