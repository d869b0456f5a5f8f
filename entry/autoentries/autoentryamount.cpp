#include "entry/autoentries/autoentryamount.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"

#include <cmath>

namespace kvb {

std::optional<QString> NormaliseAutoEntryAmount(const QString& typed, int kind)
{
    QString text = typed.trimmed();
    if (text.endsWith(QLatin1Char('-')) || text.endsWith(QLatin1Char('_')))
        text = QLatin1Char('-') + text.chopped(1);
    const double amount = ParseMt(text);
    if (std::fabs(amount) > MaxMtAllowed(kind))
        return std::nullopt;
    if (amount == 0 && text != QLatin1String("0") && text != QLatin1String("0,00"))
        return std::nullopt;
    return FormatNum(amount, AmountFormat());
}

} // namespace kvb
