// The leases whose revision falls due within a horizon, as the indexation dialog lists them: the
// next call and its period, the revision date, and the quarter and index (or percentage) the
// revision will use.
#pragma once

#include "platform/db/files/database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace kvb {

struct LeaseToIndex {
    qint32 num = 0;
    QString noBail;
    QString tenant;
    QString code;     // GetCodeDureeRevision
    QDate nextCall;
    int terme = 0;
    QDate start, end; // the rent period of the next call
    QDate revision;
    int typeIndice = 0;
    double percentage = 0; // PRCINDEX, above 0 for a lease revised by a percentage
    QString quarter;       // the quarter the revision will use; "" for a percentage lease
    double value = 0;      // its index; 0 when not known
    bool nineYears = false;
};

// Called before each lease with the share done; true stops the search.
using LeasesToIndexProgress = std::function<bool(double share)>;

// The leases due within the working date plus leadDays plus months ahead, in revision and tenant
// order; none (nullopt) when the progress stopped the search.
std::optional<QList<LeaseToIndex>> LeasesToIndex(platform::db::Database db, platform::db::Database indices, int months,
                                                 const QDate& workDate, int leadDays,
                                                 const LeasesToIndexProgress& progress = {});

// The quarter a revision uses after base quarter: its year moved one year on, three for a
// three-yearly revision; "" for an empty base.
QString RevisionQuarter(const QString& base, bool threeYearly);

// The index cell of a listed lease: the percentage and " %", the index ("### ###" for the I.C.C.,
// else the amount format), or "" when no index is known.
QString LeaseToIndexValueText(const LeaseToIndex& lease);

} // namespace kvb
