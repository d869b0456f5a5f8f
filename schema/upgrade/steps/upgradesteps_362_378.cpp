// Upgrade steps 362 to 378.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps362To378([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
