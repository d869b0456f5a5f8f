// Upgrade steps 126 to 131.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps126To131([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
