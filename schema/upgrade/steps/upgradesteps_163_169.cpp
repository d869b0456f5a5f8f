// Upgrade steps 163 to 169.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps163To169([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
