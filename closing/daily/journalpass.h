// The journal pages of the closing prints and of the journal extracts: one pass lists the lines of
// the general journal (each with its counterpart on the account of its journal) or of one journal
// (read from the side of a bank or cash journal's account), with page carries, totals, the
// journal's movements outside the range, its current totals and balance.
#pragma once

#include "closing/daily/closingrange.h"
#include "closing/daily/yeartotals.h"

#include <QString>

namespace kvb {

class ClosingRun;
struct ClosingJournal;

// journal nullptr: the general journal. subtitle: the pages' subtitle. cumulative: a journal's sums
// over the year (ignored for the general journal). False when the pass printed no row.
bool PrintClosingJournalPass(ClosingRun& run, const ClosingRange& range, const ClosingJournal* journal,
                             const QString& subtitle, ClosingYearTotals::Sides cumulative);

// The subtitle of a pass: "Journal général" or "Journal " + JL + " " + LIB, with an extract's
// suffix (" - Du …", " - Au …", pointing); the lines in advance under their own subtitle.
QString ClosingJournalSubtitle(const ClosingRange& range, const ClosingJournal* journal, const QString& extractSuffix);

} // namespace kvb
