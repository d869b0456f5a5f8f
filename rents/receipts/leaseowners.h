// Who receives what is collected on a lease: its owner, or, for an owner held in joint ownership
// whose co-owners are listed (INDIV), the co-owners in their order with their shares.
#pragma once

#include <QString>
#include <vector>

namespace kvb {

struct LeaseOwner {
    qint32 account = 0;
    double share = 1; // a fraction; 1 for a single owner
    QString label;    // RentOwnerLabel, "" for an account that is gone
    QString ref;
    bool exists = false;
};

// rent: a lease of BAIL, else of BAILFERM. The shares are the co-owners' PART formulas at today's
// date.
std::vector<LeaseOwner> LeaseOwners(qint32 lease, bool rent);

} // namespace kvb
