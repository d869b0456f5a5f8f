// The end of a confirmed deposit, once its remittance entry has posted: the deposited cheques
// leave table CHEQUE and the slip's reference becomes the journal's last one for the currency,
// both or neither.
#pragma once

#include "payments/deposit/depositjournal.h"

#include <QString>
#include <vector>

namespace kvb {

// The cheques by their NUM; the reference goes into JFC_TELEPH2 for the other currency, else
// JFC_TELEPH1. A failure rolls both back and goes to the caller.
void CompleteDeposit(const DepositJournal& journal, bool otherCurrency, const std::vector<qint32>& cheques,
                     const QString& reference);

} // namespace kvb
