// The check of an IBAN and BIC pair by the CDC's IBAN service, through the EDI component: request
// "VERIFIBAN" in VERIFIBAN.TXT of the EDI exchange folder.
#pragma once

#include <QString>

namespace kvb {

// 1 when the service finds the pair valid, 0 when not valid, -1 when the check itself failed (the
// component could not be run, or it or the service reported an error, which this routine has
// already shown: the caller shows nothing more).
int VerifyIbanBic(const QString& iban, const QString& bic);

} // namespace kvb
