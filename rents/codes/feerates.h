// The management-fee rate of a due code for a lease: the first lot's own rates, else its owner's,
// else the general rates of the rent settings.
#pragma once

#include "rents/data/leaserecord.h"

#include <QString>

namespace kvb {

// The rate text for the code: "LO", "DB", "CH", "TA", "TFL" and "OM" take their own rate (even a
// blank one), any other code the rate on all collections. "" when the lease has no lot, its first
// lot is missing, or the lot defers to an owner account that is missing.
QString GetTauxHonoBail(const QString& code, qint32 leaseNum);

// The same from a first lot already read.
QString HonoRateOfLot(const QString& code, const FirstLot& lot);

} // namespace kvb
