// Upgrade steps 227 to 240.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps227To240([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
