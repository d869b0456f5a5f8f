// What an amount's text through a format reads back as, without the text where the number gives
// the same value: a running sum kept as its shown value need not be formatted at each step.
#pragma once

#include <QString>

namespace kvb {

// ParseMt(FormatNum(amount, format)), bit for bit.
double RoundAsShown(double amount, const QString& format);

} // namespace kvb
