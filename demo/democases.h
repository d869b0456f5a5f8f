// The office's particular cases beside its ordinary clients: sums of a matter consigned at the
// CDC on consignation accounts (class 4119, titled as their client, so that the two are linked),
// and undivided properties whose owners' account (class 4112) shares each rent among its
// co-owners when it is posted.
#pragma once

#include "demo/democlients.h"
#include "demo/demorandom.h"

#include <QList>

namespace kvb {

struct DemoConsignation {
    DemoClient client;  // the client whose sums are consigned (class 4110)
    DemoClient deposit; // its consignation account (class 4119)
};

struct DemoIndivision {
    DemoClient account; // the undivided owners' account
    int coOwners = 0;
};

struct DemoCases {
    QList<DemoConsignation> consignations;
    QList<DemoIndivision> indivisions;

    bool IsEmpty() const { return consignations.isEmpty() && indivisions.isEmpty(); }
};

// The consignation class (41190000) when the chart lacks it, three consignation accounts of
// clients of class 4110, and two undivided properties, each with its co-owners' accounts, saved
// as the account windows save them. Raises platform::Error when an account cannot be saved.
DemoCases MakeDemoCases(DemoRandom& random, const QList<DemoClient>& clients);

} // namespace kvb
