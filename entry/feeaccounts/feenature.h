// The nature of an account that a fee invoice posts to, by the root of its number.
#pragma once

#include <QString>

namespace kvb {

// 1 "TRESOR", 2 "EMOLUMENTS", 3 "HONORAIRES", 4 "DEBOURS", 5 "TVA"; natureName takes the name.
int GetNatureCptTaxe(const QString& accountNumber, QString& natureName);

} // namespace kvb
