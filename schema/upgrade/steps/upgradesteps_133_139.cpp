// Upgrade steps 133 to 139.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps133To139([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
