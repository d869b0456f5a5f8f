// Upgrade steps 272 to 294.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps272To294([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
