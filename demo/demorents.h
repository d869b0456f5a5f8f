// The rents of a demonstration office's tenants. Each tenant (class 4111) pays a monthly rent to
// one owner (class 4112): the rent is called on the month's first posted day (the tenant debited,
// its owner credited, on the transfers journal) and collected on the month's fifth (the tenant
// credited on the CDC journal, with any month called too late in the month to be collected in it), so
// that a tenant owes at most the rents called since the last collection and is never ahead.
#pragma once

#include "demo/democlients.h"
#include "demo/demolines.h"
#include "demo/demorandom.h"

#include <QDate>
#include <QList>

namespace kvb {

class DemoRents {
public:
    // A lease for each tenant among clients, with the owners among them in turn; none without owners.
    DemoRents(DemoRandom& random, const QList<DemoClient>& clients, const DemoJournal& cdc, const DemoJournal& transfers);

    // The calls or the collections of a day, rank its place among the month's posted days (0 the
    // first), one entry each from entry on; answers the lines added and leaves entry after them.
    int AddDay(PostingGrid& grid, qint32& entry, const QDate& day, int rank);

private:
    struct Lease {
        DemoClient tenant;
        DemoClient owner;
        double rent = 0;
    };

    QList<Lease> leases_;
    DemoJournal cdc_, transfers_;
    int monthsDue_ = 0; // the rents called since the last collection
};

} // namespace kvb
