// Upgrade steps 252 to 267: payment details of the CDC statements, civilities, day type,
// reconciliation labels, ILAT index.
#include "schema/upgrade/upgradesteps.h"

namespace kvb {

void AddUpgradeSteps252To267([[maybe_unused]] UpgradeStepTable& steps)
{
}

} // namespace kvb
