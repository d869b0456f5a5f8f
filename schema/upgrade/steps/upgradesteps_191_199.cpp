// Upgrade steps 191 to 199.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps191To199([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
