// Whether bank details are those of an EDI transfer not yet carried out, so that they may not
// be changed under it.
#pragma once

#include <QString>

namespace kvb {

// Looks among the validated transfers still alive (VRTVALID) and the pending ones (VIREMENTS)
// in state 0 or 1 for the same details: with ibanFormat the IBAN, BIC, beneficiary, bank name
// and agency, otherwise the bank, branch, account and key. False when the office does not
// subscribe to the EDI service, when the account number and the IBAN together hold 3
// characters or fewer, and for an EDI version that does not keep such transfers (text
// comparison: from "8.5" on, or up to "8.3" for the RIB format). Errors of the database go to
// the caller.
bool IsRibInPendingVrt(const QString& bank, const QString& branch, const QString& account, const QString& key,
                       const QString& beneficiary, const QString& bankName, const QString& agency, bool ibanFormat,
                       const QString& iban, const QString& bic);

} // namespace kvb
