#include "accounts/parties/levies/ifurates.h"

#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"

namespace kvb {

IfuRates GetIfuRates(int statut, int resident, bool exempt)
{
    if (statut != 0 || resident == 2)
        return {};
    const auto rate = [](int parameter) { return ParseMt(ReadPref(Pref(parameter))); };
    IfuRates rates{rate(381), rate(384), rate(385), rate(386), rate(387), rate(388), rate(389)};
    if (exempt)
        rates.compulsory = 0;
    return rates;
}

} // namespace kvb
