// The question put when the day chosen for entry is already closed, the same from every way into
// entry (the entry window, the fee window, the rent collections).
#pragma once

#include <QString>

namespace kvb {

// Asks whether to enter on the closed day date all the same (Yes and No, No by default, question
// icon, titled title); True when the answer is Yes.
bool ClosedDayConfirmed(const QString& date, const QString& title);

} // namespace kvb
