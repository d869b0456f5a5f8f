// What remains due on a lease's current call (BAIL.TOTECH): each call line's amount less what the
// tenant paid on it, summed to the cent. The one rule the rent features follow wherever they
// write TOTECH; the tenant's balance is left out, since the due-notice list, the lease lists and
// the direct debits take it off themselves.
#pragma once

#include "platform/db/files/database.h"

#include <QHash>

namespace kvb {

// What was paid on each call line of a lease: the entries of its tenant account pointing to the
// line, those of the other currency converted at the counter-value rate once the office has
// switched to the euro. One grouped query.
QHash<qint32, double> CallLinesPaid(platform::db::Database db, qint32 leaseNum, qint32 tenant);
// The same for the call lines of every lease, in one grouped query.
QHash<qint32, double> AllCallLinesPaid(platform::db::Database db);
// The same for the call lines the lease's receipt lines (QUITTANCES.NUMAPPELS) settle, whether
// the call still holds them or not.
QHash<qint32, double> ReceiptLinesPaid(platform::db::Database db, qint32 leaseNum, qint32 tenant);

// Sums call lines' remainders, each rounded to the cent and the total at each step.
class LeaseRemainderSum {
public:
    void Add(double mt, double paid);
    double Total() const { return total_; }

private:
    double total_ = 0;
};

// What remains due on the lease's call lines, from the database.
double LeaseRemainder(platform::db::Database db, qint32 leaseNum, qint32 tenant);
// Computes the lease's remainder and writes it into BAIL.TOTECH; returns it (0 for no lease).
double StoreLeaseRemainder(platform::db::Database db, qint32 leaseNum);

} // namespace kvb
