#include "entry/indivision/indivshare.h"

namespace kvb {

namespace {

std::optional<double> indivshareNumber(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

std::optional<double> EvalIndivShare(const QString& part)
{
    QString text = part;
    text.remove(QLatin1Char(' '));
    if (text.isEmpty())
        return std::nullopt;
    if (text.endsWith(QLatin1Char('%'))) {
        const auto percent = indivshareNumber(text.chopped(1));
        return percent ? std::optional<double>(*percent / 100.0) : std::nullopt;
    }
    const int slash = text.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        const auto numerator = indivshareNumber(text.left(slash));
        const auto denominator = indivshareNumber(text.mid(slash + 1));
        if (!numerator || !denominator || *denominator == 0)
            return std::nullopt;
        return *numerator / *denominator;
    }
    return indivshareNumber(text);
}

} // namespace kvb
