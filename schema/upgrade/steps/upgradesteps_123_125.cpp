// Upgrade steps 123 to 125.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps123To125([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
