// Upgrade steps 200 to 216.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps200To216([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
