// The farm leases of a demonstration office, as the farm windows keep and run them: the
// department with its farm-rent index, two communes (one whose land-tax rates the office has not
// brought up to date), four tenants and their owners, and four yearly money-rent leases. Two are
// invoiced in the month after the first one posted: the first with its farmhouse and its land
// taxes, paid by transfer and remitted to its owner by letter-cheque; the second, partly in wheat,
// ending within the year and carrying an adjustment, left unpaid. Two meadows are invoiced in the
// last month and paid on its last day, one by a cheque kept for its cashing delay, the other by a
// transfer whose owner is still to be paid.
#pragma once

#include "demo/democlients.h"
#include "demo/democollection.h"
#include "demo/demorandom.h"

#include <QDate>
#include <QList>

namespace kvb {

class DemoFarm {
public:
    // The reference rows, the accounts and the leases, saved as their windows save them; last: the
    // last working day posted.
    DemoFarm(DemoCashier& cashier, DemoRandom& random, const QDate& first, const QDate& last);

    // The day's invoicing, collection and remittance (rank its place among the month's working
    // days): true when it posted.
    bool Day(const QDate& day, int rank);

private:
    // How a lease's tenant settles its invoice, and whether its owner is paid within the year.
    enum class Settlement { TransferRemitted, Unpaid, ChequeOnLastDay, TransferOnLastDay };
    struct Lease {
        qint32 num = 0;
        DemoClient tenant;
        DemoClient owner;
        QString month; // the invoicing month, "MM"
        Settlement settlement = Settlement::TransferRemitted;
    };

    void invoice(const QDate& day);

    DemoCashier& cashier_;
    QList<Lease> leases_;
    QDate last_;
};

} // namespace kvb
