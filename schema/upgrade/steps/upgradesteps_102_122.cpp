// Upgrade steps 102 to 122.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps102To122([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
