// Upgrade steps 86 to 101.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps086To101([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
