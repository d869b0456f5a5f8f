// Upgrade steps 25 to 45.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps025To045([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
