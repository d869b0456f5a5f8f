// The rows a rent letter reads by number: its lease, the lease's first lot, the lot's building,
// the accounts of the tenant and of the owners, whether the tenant has guarantors, and the label
// of the lot's type. A letter alone reads its own; a run of letters (FusionRunId) reads the
// leases, their lots, their tenants and the tenants with guarantors for every lease at once from
// its second letter (as RentLetterRunLoad), and keeps the buildings, owners and type labels it
// met, which many leases share, until it ends.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>
#include <QtGlobal>

namespace kvb {

// Recordsets of the letter's rows, each empty when its row is missing. They may be shared with
// the run: read them, never move or close them. A run's tenant and lot hold only the columns
// the rent letter reads of them, and a run of calls' lease only those its call and receipt
// letters read (listed in rentrowsLoad): a new one is added there.
struct RentLetterRows {
    platform::db::Recordset lease;    // BAIL
    platform::db::Recordset tenant;   // CPT of its NUMLOC
    platform::db::Recordset lot;      // LOT of its first BAIL_LOT row
    platform::db::Recordset building; // IMMEUBLE of the lot's NUMIMM
    platform::db::Recordset lotOwner; // CPT of the lot's NUMPROP
    platform::db::Recordset owner;    // CPT of the lease's NUMPROP
    bool guarantors = true;           // false when the tenant has no guarantor (INTERV of function 1 or 12)
};

// Once for each letter, of the kind of letter (LettreLoyer's): the run counts its letters by
// these calls.
RentLetterRows ReadRentLetterRows(qint32 lease, int kind);

// CB_TYPEIMMEUBLE's label of the type (GetLibTypeImm), once for a run.
QString RentLetterLotTypeLabel(qint32 type);

} // namespace kvb
