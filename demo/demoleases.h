// The let properties of a demonstration office: two buildings (one managed by an agent of the
// directory), a lot for each tenant among the owners' lots and a vacant one, and a monthly lease
// for each tenant, saved as the building, lot and lease windows save them. The leases tell the
// rent lists' stories: one ends its term soon after the year's last day, one is to be indexed two
// months after it, one tenant's insurance certificate has expired, the last tenant pays by SEPA
// direct debit. The agent's call of funds for the first owner waits in the schedule of invoices the
// office pays for its owners.
#pragma once

#include "demo/democlients.h"
#include "demo/demorandom.h"
#include "demo/demothirdparties.h"

#include <QDate>
#include <QList>

namespace kvb {

struct DemoLease {
    qint32 num = 0; // BAIL.NUM
    DemoClient tenant;
    DemoClient owner;
    double rent = 0;    // monthly
    double charges = 0; // monthly provision
    bool directDebit = false;
};

struct DemoLeaseStory {
    QDate first; // the first working day posted: the leases are saved on its month's first day
    QDate last;  // the year's last day posted
    DemoThirdParty managingAgent; // the agent of the first building, num 0 for none
};

// The rent parameters an office sets before its first lease (management fees on rents and
// charges), the buildings, lots and leases (each lease's first call is made by its save), and the
// agent's invoice. Tenants
// and owners are the clients of classes 4111 and 4112 (none without both). Raises platform::Error
// when a save refuses.
QList<DemoLease> MakeDemoLeases(DemoRandom& random, const QList<DemoClient>& clients, const DemoLeaseStory& story);

} // namespace kvb
