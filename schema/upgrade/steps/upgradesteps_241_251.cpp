// Upgrade steps 241 to 251.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps241To251([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
