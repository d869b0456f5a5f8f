// Upgrade steps 54 and 55: the farm-lease tables.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps054To055([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
