// The account card "Fiche de compte": one page of the current job with the account's identity,
// address, settings, bank details, the remittance and fee settings of an owner, its co-owners and
// its oppositions. The caller opens, closes and sends the job.
#pragma once

#include <QtGlobal>

namespace kvb {

// Nothing is printed (no page begun) when no account has that NUM.
void PrintFicheCpt(qint32 cptNum);

} // namespace kvb
