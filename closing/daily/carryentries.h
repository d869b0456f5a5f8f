// The entries to carry into the office's own accounts, built from the lines of the closing range
// and printed as "Ecritures à reporter"; in the rent-management edition with an export folder, the
// day export instead, with its two prints: the totals of the client collectives and the accounts
// whose balance changed side.
#pragma once

#include "closing/daily/closingrange.h"

#include <QString>
#include <vector>

namespace kvb {

class ClosingRun;

struct CarryRow {
    QString label, jl;
    double amount = 0; // credit positive
};

// The summary postings of the range: journal rows first (sorted by journal), then the account and
// class rows. The table grows as needed.
struct CarryTable {
    std::vector<CarryRow> rows;
    int journalRows = 0;
    double dayTotal = 0;
    double vatTotal = 0, crpcenTotal = 0; // rent-management edition
};

CarryTable BuildCarryTable(ClosingRun& run, const ClosingRange& range, bool rentEdition);

// The document the closing prints after the centralising journal: the carry print when parameter
// 104 is 1 or in the rent-management edition without export folder; the day export and its
// prints in that edition with an export folder (not on the demonstration database).
void PrintClosingCarry(ClosingRun& run, const ClosingRange& range);

} // namespace kvb
