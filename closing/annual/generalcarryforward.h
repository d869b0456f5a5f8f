// The general ledger reopened at the annual closing (the carry-forward's first half).
#pragma once

#include "closing/annual/closingyear.h"

namespace kvb {

class ScopedProgress;

// Every general account takes its balance back as one line, but 41430000, the IFU levy account
// (within one calendar year) and the 401/442 accounts followed by letter, which keep their
// unpointed lines; classes 6 and 7 end empty and their result goes to 12000000 ("R*RESULTAT
// MM/YYYY"); the collective accounts are emptied for the centralisation to rebuild; each journal's
// balance is carried, reversed, on 58000000 in that journal, and one "R*JOURNAUX" line in journal
// 0 brings 58000000 back to its own balance. Advance and held EDI lines stay as they are.
void CarryForwardGeneralAccounts(ClosingYear& year, ScopedProgress& progress);

} // namespace kvb
