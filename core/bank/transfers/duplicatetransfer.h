// Whether a transfer looks like one already made from the same account since the previous
// accounting day: the same beneficiary, or the same amount.
#pragma once

#include <QString>

namespace kvb {

// FindVrtDoublon: "" when nothing alike is found, when the amount is not above the duplicate
// limit (parameter 256) or when the account is one of the office's treasury accounts; otherwise
// the French warning naming what was found and its label. An empty bank code searches any
// beneficiary of the account. skipPendingSameAmount leaves out the pending transfers of the same
// amount; ownNoEdi is the transfer's own request, never its own duplicate (-1 for none). The
// IBAN and BIC of a transfer take no part in the search. Errors of the database go to the caller.
QString FindVrtDoublon(double amount, qint32 numCpt, const QString& bank, const QString& branch,
                       const QString& account, const QString& key, bool skipPendingSameAmount, qint32 ownNoEdi);

} // namespace kvb
