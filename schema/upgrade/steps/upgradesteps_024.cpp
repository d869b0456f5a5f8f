// Upgrade step 24: the rent-management tables.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeStep024([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
