#include "closing/euro/euroamounts.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"

#include <cmath>

namespace kvb {

double EuroSwitchRate()
{
    return Settings().CounterValueRate;
}

double EuroRound(double v)
{
    return RoundMtFormat(v, 0);
}

double EuroConvert(double francs)
{
    return EuroRound(francs / EuroSwitchRate());
}

QString EuroText(double v)
{
    return FormatNum(platform::Variant(v), AmountFormat());
}

int ValueUnits(double v, double unit)
{
    const double n = std::floor(v / unit);
    if (n < 1)
        return -1;
    return std::fabs(EuroRound(v - unit * n)) <= 0.01 ? int(n) : -1;
}

} // namespace kvb
