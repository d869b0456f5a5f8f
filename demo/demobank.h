// The invented accounts of a demonstration office's clients at a commercial bank: a French RIB
// with its key, its IBAN and the bank's BIC.
#pragma once

#include "demo/demorandom.h"

#include <QString>

namespace kvb {

struct DemoBankAccount {
    QString bank, branch, account, key;
    QString bankName, iban, bic;
};

DemoBankAccount MakeDemoBankAccount(DemoRandom& random);

} // namespace kvb
