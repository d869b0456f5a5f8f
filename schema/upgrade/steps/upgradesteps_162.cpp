// Upgrade step 162: transfer validation, users, VAT return and closing tables.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeStep162([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
