// Upgrade steps 314 to 330.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps314To330([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
