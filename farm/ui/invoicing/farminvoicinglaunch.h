// "Facturation..." of the farm menu: the invoicing dialog, then the run with its windows (the
// indexation and adjustments checks, the document of the letters, the leases without land tax).
#pragma once

#include "platform/db/files/database.h"

#include <functional>

namespace kvb::farm {

void LaunchFarmInvoicing(const std::function<platform::db::Database()>& indexStore);

} // namespace kvb::farm
