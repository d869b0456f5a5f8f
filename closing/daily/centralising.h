// The centralising journal of a closing print: the day's debits and credits per general account,
// auxiliary lines brought onto the collective account of their class and every line's
// counterpart onto its journal's account (work table CLOTMP), then the summary of journals and
// the year's ledger totals.
#pragma once

#include "closing/daily/closingrange.h"

#include <map>

namespace kvb {

class ClosingRun;

// Each journal's movement over the range (by NUMJRL): the absolute amounts of its lines, which
// stand on both sides since every line has its counterpart on the journal's account.
using ClosingJournalMovements = std::map<int, double>;

// Fills CLOTMP from the range's lines (emptied first) and gives each journal's movement, read in
// the same pass. A line of a class without collective account stays on its own account, so that
// no amount leaves the totals; a journal without CPT row has no account and its counterpart is
// left out. Empty when the range holds no line.
ClosingJournalMovements FillClosingCentralisation(ClosingRun& run, const ClosingRange& range);

// Prints the centralising journal and the summary of journals; ledgerTotal: the year's ledger
// debit (and credit) total up to the range's end.
void PrintClosingCentralisation(ClosingRun& run, const ClosingJournalMovements& movements, double ledgerTotal);

} // namespace kvb
