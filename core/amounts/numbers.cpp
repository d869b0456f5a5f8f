/*
 * Rounds numbers and turns ratios into fractions, trying small exact fractions before falling back
 * to hundredths.
 */
#include "core/amounts/numbers.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"

#include "platform/vb/variant/conversions.h"

#include <cmath>

namespace kvb {

double RoundTo(double x, int n)
{
    const double scale = std::pow(10.0, n);
    // Int goes down to the next integer, so -2.5 becomes Int(-2.0), which is -2.
    return platform::Int(x * scale + 0.5) / scale;
}

QString RatioToFraction(double x)
{
    const float ratio = static_cast<float>(x);
    for (int denominator = 1; denominator <= 100; ++denominator) {
        // Denominators rise, so the first match is in lowest terms: 0.5 stops at 1 and 2 before
        // reaching 2 and 4. Zero matches nothing here.
        for (int numerator = 1; numerator <= denominator; ++numerator) {
            if (static_cast<float>(static_cast<double>(numerator) / denominator) == ratio)
                return QStringLiteral("%1\t%2").arg(numerator).arg(denominator);
        }
    }
    const QString threeDecimals = FormatNum(x, QStringLiteral("0.###"));
    if (threeDecimals == QLatin1String("0,667") || threeDecimals == QLatin1String("0,666"))
        return QStringLiteral("2\t3");
    return FormatNum(x * 100, AmountFormat()) + QStringLiteral("\t100");
}

} // namespace kvb
