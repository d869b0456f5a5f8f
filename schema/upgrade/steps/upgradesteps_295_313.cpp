// Upgrade steps 295 to 313.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps295To313([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
