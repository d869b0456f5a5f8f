// What a new calendar year no longer needs of the interest levy (IFU): the settled levy history
// and the levy records, then the beneficiaries left without an account.
#pragma once

#include <QDate>

namespace kvb {

class ScopedProgress;

// The levy transfers kept: when the closing month's transfer, with the levy account's lines of
// that month ("RCMyyyyMM/" or "2777/MMyy/" in their labels), adds up above 0, those from 1
// December of the closed year on; otherwise those from the reopening date on. Nothing is done
// without that transfer or without the levy account (levyAccount 0). The levy records go in any
// case.
void PurgeIfuHistory(ScopedProgress& progress, const QDate& closing, const QDate& reopening, qint32 levyAccount);

// The IFU beneficiaries none of whose account links names an account still there.
void PurgeUnusedIfuBeneficiaries(ScopedProgress& progress);

} // namespace kvb
