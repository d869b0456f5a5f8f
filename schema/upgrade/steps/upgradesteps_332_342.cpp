// Upgrade steps 332 to 342.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps332To342([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
