// The farm leases of a demonstration office, as the farm windows keep and run them: the
// department with its farm-rent index, two communes (one whose land-tax rates the office has not
// brought up to date), two tenants and their owners, and two yearly money-rent leases invoiced in
// the month after the first one posted: the first with its farmhouse and its land taxes, paid by
// transfer and remitted to its owner by letter-cheque; the second, partly in wheat, ending within
// the year and carrying an adjustment, left unpaid.
#pragma once

#include "demo/democlients.h"
#include "demo/democollection.h"
#include "demo/demorandom.h"

#include <QDate>
#include <QList>

namespace kvb {

class DemoFarm {
public:
    // The reference rows, the accounts and the leases, saved as their windows save them.
    DemoFarm(DemoCashier& cashier, DemoRandom& random, const QDate& first, const QDate& last);

    // The day's invoicing, collection and remittance (rank its place among the month's working
    // days): true when it posted.
    bool Day(const QDate& day, int rank);

private:
    struct Lease {
        qint32 num = 0;
        DemoClient tenant;
        DemoClient owner;
        bool pays = true;
    };

    void invoice(const QDate& day);

    DemoCashier& cashier_;
    QList<Lease> leases_;
    QString month_; // the invoicing month, "MM"
};

} // namespace kvb
