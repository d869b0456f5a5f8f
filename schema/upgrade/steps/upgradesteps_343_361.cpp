// Upgrade steps 343 to 361.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps343To361([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
