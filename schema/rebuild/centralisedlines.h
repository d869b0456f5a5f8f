// Writing the running totals that centralised lines carry, for many lines at once: the totals go
// into a work table, then one statement writes them on ECR and marks the lines centralised.
#pragma once

#include "platform/db/files/database.h"

#include <vector>

namespace kvb {

struct CentralisedLineTotals {
    qint32 num = 0; // ECR.NUM
    double debitCpt = 0;
    double creditCpt = 0;
    double debitJnl = 0;
    double creditJnl = 0;
};

// Errors go to the caller; the caller holds the transaction.
void WriteCentralisedLines(platform::db::Database db, const std::vector<CentralisedLineTotals>& lines);

} // namespace kvb
