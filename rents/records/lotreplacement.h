// What refers to a lot (lease links, owner-account entry lines), the lots bearing a number, the
// replacement of a duplicate lot by the lot it duplicates, and the deletion of a lot.
#pragma once

#include "platform/db/files/database.h"

#include <QList>
#include <QStringList>

namespace kvb {

struct LotReferences {
    bool linked = false;       // some BAIL_LOT row points to the lot
    QStringList leaseNumbers;  // NOBAIL of the linked leases still there, in the order of the links
    int ownerEntries = 0;      // entry lines of owner accounts (class 4112) attached to the lot
};
LotReferences ReadLotReferences(platform::db::Database db, qint32 num);

struct LotIdentity {
    qint32 num = 0;
    qint32 numProp = 0;
    qint32 numImm = 0;
};
// The lots whose NOLOT is number.
QList<LotIdentity> FindLotsByNumber(platform::db::Database db, const QString& number);

// Every owner-account entry line and every lease link of lot from moved onto lot to, all or none;
// throws when a line stays held by another workstation.
void ReplaceLot(platform::db::Database db, qint32 from, qint32 to);

// Lot num and its charges deleted, all or none; its LOT_FRAC and BAIL_LOT rows stay.
void DeleteLot(platform::db::Database db, qint32 num);

} // namespace kvb
