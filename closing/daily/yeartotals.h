// The year's sums a closing print sets beside its day: the ledger's two sides and each journal's
// debits and credits over every posted line (up to a duplicate's last entry).
#pragma once

#include "closing/daily/closingrange.h"
#include "platform/db/files/database.h"

#include <map>
#include <vector>

namespace kvb {

class ClosingYearTotals {
public:
    struct Sides {
        // The sum of the negative amounts (as they are) and of the positive ones, each rounded.
        double debit = 0, credit = 0;
    };

    // Reads them all in one pass over the year's lines: the ledger when asked, and the journals
    // given by their NUMJRL.
    ClosingYearTotals(platform::db::Database db, const ClosingRange& range, bool ledger, const std::vector<int>& journals);

    // The ledger's side: the debits and the credits of the lines whose account exists, added as
    // absolute values (every line has its counterpart on its journal's account).
    double Ledger() const { return ledger_; }
    // A journal read by the constructor; zeros for any other.
    Sides Journal(int numjrl) const;

private:
    double ledger_ = 0;
    std::map<int, Sides> journals_;
};

} // namespace kvb
