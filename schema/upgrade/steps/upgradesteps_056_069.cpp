// Upgrade steps 56 to 69.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps056To069([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
