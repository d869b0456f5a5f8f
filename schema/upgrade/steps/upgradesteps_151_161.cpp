// Upgrade steps 151 to 161.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps151To161([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
