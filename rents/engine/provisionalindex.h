// The rent call's step for a lease last indexed on a provisional index: once the final value of
// that quarter is published, the rent is computed again from the previous rent, the quarter loses
// its "P" mark, and the days already called at the provisional rent get their complement.
#pragma once

#include "rents/data/leaserecord.h"

#include <QDate>
#include <QString>

namespace kvb {

struct ProvisionalIndexMadeFinal {
    bool made = false;
    double complement = 0;
    QString periodText; // "DTINDEX au" the day before the period start
};

// When lease's INDICE is provisional and its final value is in the rent indices' store: lease's
// LOYER and INDICE updated and written to BAIL, and the complement of the days from DTINDEX to
// the day before periodStart.
ProvisionalIndexMadeFinal MakeProvisionalIndexFinal(LeaseRecord& lease, const QDate& periodStart);

} // namespace kvb
