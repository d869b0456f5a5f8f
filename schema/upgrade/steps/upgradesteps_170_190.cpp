// Upgrade steps 170 to 190.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps170To190([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
