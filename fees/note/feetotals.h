// The totals of a fee note: the note's total with its breakdown and the greyed cells of frozen
// lines (TotalGrid), then the general total and the client's balances (TotalGridGen).
#pragma once

#include "fees/note/feenote.h"

namespace kvb {

// Sets totals.total and its subtotals, totalText and tooltip, and greys the cells that a frozen
// line no longer lets change.
void TotalGrid(FeeNote& note);

// Sets the general total (the note less its provision) and the client's balances before the
// note, after it, and at J+1 with the entries held for a later date.
void TotalGridGen(FeeNote& note);

} // namespace kvb
