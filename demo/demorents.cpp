#include "demo/demorents.h"

#include "demo/democollection.h"
#include "rents/notices/duenotices.h"

namespace kvb {

namespace {

// The tenants pay on the fourth to sixth working day, the owners are paid on the thirteenth.
constexpr int demorentsFirstCollectionRank = 3;
constexpr int demorentsRemittanceRank = 12;
// The days the office keeps a tenant's cheque before paying its owner.
constexpr int demorentsChequeDelay = 8;

} // namespace

DemoRents::DemoRents(DemoCashier& cashier, const QList<DemoLease>& leases, const QDate& last)
    : cashier_(cashier), leases_(leases), last_(last)
{
    for (const DemoLease& lease : leases_)
        if (!owners_.contains(lease.owner.num))
            owners_.append(lease.owner.num);
}

bool DemoRents::Day(const QDate& day, int rank)
{
    if (leases_.isEmpty())
        return false;
    // The opening of the day runs the due notices that have come.
    GenereAvisEcheance(0, false);
    bool posted = false;
    const bool lastMonth = day.year() == last_.year() && day.month() == last_.month();
    // The last tenant has paid neither the last month nor the one before: he is reminded of it.
    const bool inArrears = day >= QDate(last_.year(), last_.month(), 1).addMonths(-1);
    for (int l = 0; l < leases_.size(); ++l) {
        if (inArrears && l + 1 == leases_.size() && leases_.size() > 1)
            continue;
        // The first tenant pays the last month on its last day, by a cheque the office keeps
        // eight days: it is still waiting for its cashing delay.
        if (lastMonth && l == 0) {
            if (day == last_)
                posted = cashier_.Collect(leases_[l].tenant.num, {false, demorentsChequeDelay}, day) || posted;
            continue;
        }
        if (rank == demorentsFirstCollectionRank + l % 3)
            posted = cashier_.Collect(leases_[l].tenant.num, {false, 0}, day) || posted;
    }
    // The last month's remittances come after its last day.
    if (rank == demorentsRemittanceRank && !lastMonth)
        for (qint32 owner : owners_)
            posted = cashier_.Remit(owner) || posted;
    return posted;
}

} // namespace kvb
