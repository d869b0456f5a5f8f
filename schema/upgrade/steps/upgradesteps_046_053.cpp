// Upgrade steps 46 to 53.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps046To053([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
