// Upgrade steps 70 to 85.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps070To085([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
