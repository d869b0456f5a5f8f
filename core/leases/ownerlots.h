// What an owner's entry line may concern: the lots a rent owner lets, or the farm leases of a
// farm owner, each with the text the entry window's lot list shows (its tenant and place), after
// a first row for a line that concerns none of them.
#pragma once

#include <QString>
#include <vector>

namespace kvb {

struct OwnerLotRow {
    QString number;      // NOLOT or NOBAIL, "00000" for the first row
    QString description;
    qint32 num = 0;      // LOT.NUM or BAILFERM.NUM, -1 for the first row
};

// The rows for owner account num of class klass (its CPT.CLASSE): the first row, then for class
// 4112 the owner's lots in a building, for class 4114 the owner's farm leases by number.
std::vector<OwnerLotRow> OwnerLotRows(qint32 num, const QString& klass);

// The same, the class read from the account; an account that does not exist gives the first row.
std::vector<OwnerLotRow> OwnerLotRows(qint32 num);

// The lot or lease choice of an owner's line in the consignation dialog and the supplier invoices
// (FillComboLotBail): the first row, then for a rent owner one row per lease link of each lot
// whose tenant is known and whose lease began after the lot's latest one so far (with withLease,
// also any lease without end within a year), coded NOLOT, or NOLOT + " /" + NOBAIL with
// withLease; for a farm owner its farm leases. The tenant is followed by a no-break space and "- ".
std::vector<OwnerLotRow> LotBailRows(qint32 ownerNum, bool withLease);

} // namespace kvb
