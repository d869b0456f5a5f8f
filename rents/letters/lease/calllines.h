// The amounts of a rent letter: the call period and due date, the numbered lines of the call
// (its items, or for an indexation call the lease's new amounts), the previous balance, the
// housing-benefit deduction, the totals in both currencies, and the receipt of the previous
// period with its lines.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QDate>
#include <QString>

namespace kvb {

struct CallLinesInputs {
    int kind = 0;
    bool receipt = false;      // the receipt mode of the rent-call window
    QDate receiptFrom;         // with receipt: the period replacing the call period
    QDate receiptTo;
    bool receiptLines = false; // the receipt and its lines are printed
    bool directDebit = false;  // the tenant's PROP_MODE is 3
    double tenantBalance = 0;  // RentLetterTenantBalance: a credit when positive
};

// The letter of the rent-call window for the lease of that NUM: 11 (the call with its
// indexation) when the office calls the indexation complements (parameter 90) and the lease's
// last indexation falls within the period of its current call, bounds included; 1 otherwise.
int RentCallLetterKind(qint32 lease);

// Sets the call, previous-balance, total and receipt variables of the lease row for its tenant;
// true when the total is at least 0.01 or the kind is above 29.
bool FillCallLines(const platform::db::Recordset& lease, qint32 tenant, const CallLinesInputs& in);

} // namespace kvb
