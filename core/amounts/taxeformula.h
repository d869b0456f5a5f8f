// The value of a share or rate typed as a small formula ("1/3", "50%", "2*25;40"): numbers with a
// comma or a point, "%" as a hundredth, + - * / and ";" for the smaller of two values, brackets.
// The fee computation reads its tariff formulas left to right instead (core/records/feenotes/feeformula).
#pragma once

#include <QString>

namespace kvb {

// The formula's value; 0 for an empty or unreadable text and for a division by zero.
double EvalTaxeFormula(const QString& formula);

} // namespace kvb
