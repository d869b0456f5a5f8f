// Upgrade step 331: the fee accounts of the 2016 tariff.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeStep331([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
