// Upgrade steps 217 to 226.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps217To226([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
