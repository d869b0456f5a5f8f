// Upgrade step 132: the participations taken back from the 2003 archive.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeStep132([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
