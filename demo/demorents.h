// The rents of a demonstration office's leases over its year, as the rent windows run them: the
// due notices run at each day's opening, each tenant's transfer collected with its receipt on its
// own day of the month (its rents then remitted to the owner with the management fees), and each
// owner's remittance by letter-cheque in the middle of the month. In the last month the first
// tenant pays on the last day by a cheque kept for its cashing delay and the remittances are still
// to do; the last tenant has paid neither that month nor the one before.
#pragma once

#include "demo/democollection.h"
#include "demo/demoleases.h"

#include <QDate>
#include <QList>

namespace kvb {

class DemoRents {
public:
    // last: the last working day posted.
    DemoRents(DemoCashier& cashier, const QList<DemoLease>& leases, const QDate& last);

    // The day's notices, collections and remittances (rank its place among the month's working
    // days): true when it posted.
    bool Day(const QDate& day, int rank);

private:
    DemoCashier& cashier_;
    QList<DemoLease> leases_;
    QList<qint32> owners_;
    QDate last_;
};

} // namespace kvb
