// Number helpers: rounding halves up, ratios written as fractions, the floored modulo.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QString>

namespace kvb {

// x to n decimals, halves going up also for negative numbers: RoundTo(-2.5, 0) is -2.
double RoundTo(double x, int n);

// A ratio (an ownership share) as a fraction "numerator<TAB>denominator": 0.25 gives "1\t4",
// the first fraction up to 100ths equal to x in single precision. Otherwise x as a share of
// 100 ("150,00\t100" for 1.5), except that two thirds rounded to three decimals gives "2\t3".
QString RatioToFraction(double x);

} // namespace kvb
