// A lease (BAIL) and its first lot as the rent computations read them: one row each, read once.
// Codes and amounts a database leaves Null read 0, texts "".
#pragma once

#include "core/leases/rentcalendar.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/variant.h"

#include <QString>
#include <optional>

namespace kvb {

struct LeaseRecord {
    qint32 num = 0;
    qint32 numProp = 0;
    QString noBail;
    int typeBail = 0;
    int iLibLoyer = 0;
    int typeIndice = 0;
    QString indice;
    double loyer = 0;
    double loyerAnt = 0;
    double ch = 0;
    double db = 0;
    double taloc = 0;
    double honoLoc = 0;
    int typeDb = 0;
    int taxTout = 0;
    int nini = 0;
    int nonIndexableDg = 0;
    QString caution;
    QString chAutreDet;
    platform::Variant dtIndex;
    LeaseCalendar calendar;

    // The last indexation used a provisional index value.
    bool ProvisionalIndex() const { return indice.endsWith(QLatin1Char('P')); }
};

// The lease the recordset stands on.
LeaseRecord LeaseRecordOf(const platform::db::Recordset& lease);

// The lease of that NUM; none when it does not exist or the program has no lease recordset open.
std::optional<LeaseRecord> ReadLease(qint32 num);

// What the rent computations read of a lease's first lot (its BAIL_LOT row of lowest NUM).
struct FirstLot {
    qint32 num = 0;
    qint32 numProp = 0;
    QString dtAcheve; // "DD/MM/YYYY", "" when none
    int hono = 0;
    int gardeCh = 0;
    int gardeDb = 0;
    // The lot's own fee rates as stored: "" when Null.
    QString honoTout, honoLoyer, honoDb, honoCh, honoTa, honoTfl, honoOm;
};

// The first lot of the lease; none when the lease has no lot or its first lot is not in LOT.
std::optional<FirstLot> ReadFirstLot(qint32 leaseNum);

// Seeks a table-type recordset on its NUM index; false when the row is not there or the
// recordset is Nothing.
bool SeekByNum(platform::db::Recordset rs, qint32 num);

} // namespace kvb
