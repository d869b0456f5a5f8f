// Upgrade steps 2 to 23: the first parameters of the general ledger and the first side tables.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps002To023([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
