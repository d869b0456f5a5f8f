// Two checks tied to the computation of a fee note: the guarantee line of the 1978 decree filled
// from the loan it guarantees, and the alert on lines that still cite articles 4 and 13 of the old
// tariff.
#pragma once

#include "fees/note/feenote.h"

namespace kvb {

// Under the 1978 decree, the current line takes the series of the loan line (the first whose
// label speaks of "CREDIT" or "PRET", or on the same account) and its coefficient followed by
// " * 1/4", and is recomputed, unless it is already invoiced. The series taken; "" under the
// later tariffs.
QString AutoCaution(FeeNote& note);

// The lines from the first fee line (7064) on whose label cites an article ("ART"), as "3, 5".
QString Article4Lines(const FeeNote& note);

// Under the post-2016 tariff, asks whether to correct the lines that cite articles 4 or 13: true
// when the user chose to (the command that asked stops).
bool AlerteArticle4(const FeeNote& note);

} // namespace kvb
