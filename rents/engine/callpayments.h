// What is still due on rent and farm-lease calls: the payments a tenant posted against each call
// (old-currency payments converted), what rent leases owe beyond their tenant's balance, and
// whether a farm lease still has an open call.
#pragma once

#include "platform/db/files/database.h"

#include <QHash>
#include <QString>
#include <vector>

namespace kvb {

// The posted lines of the tenant account paying the call (NUMLF): old-currency lines (DEV 1)
// summed apart, converted and rounded, then the others added; the total rounded.
double PaidOnCall(qint32 tenant, qint32 callNum);

struct CallAmount {
    qint32 num = 0;
    double mt = 0;
};

// Starting from 0, each call's rounded amount less what was paid on it, rounded at each step.
double CallsBalance(qint32 tenant, const std::vector<CallAmount>& calls);

// What rent leases still owe on their current call beyond their tenant's balance: TOTECH less
// CREDIT - DEBIT of the tenant account. A cheque held for its cashing delay has already lowered
// TOTECH through the call lines it pays and stays on the account until it is remitted, so the
// receipts under delay are taken off the balance. Those of every tenant are read once, for a list.
// The due-notice letters, the due items list and the direct debits ask it.
class DueBeyondBalance {
public:
    explicit DueBeyondBalance(platform::db::Database db);
    // Rounded to the amount format.
    double Of(qint32 tenant, double totech, double credit, double debit) const;

private:
    QHash<qint32, double> held_;
};

// HasSoldeAppelsFerm: whether the farm lease still has something open, over all its calls
// (period "") or in the invoicing cycle of the period "MM/YYYY" (also while that cycle runs past
// the accounting month).
bool HasSoldeAppelsFerm(qint32 farmLease, const QString& period);

} // namespace kvb
