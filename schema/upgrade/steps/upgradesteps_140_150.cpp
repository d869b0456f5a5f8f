// Upgrade steps 140 to 150.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps140To150([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
