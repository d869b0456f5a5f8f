// The parts of the 2006 chart conversion that rewrite the accounts of one database: the general
// accounts, the supplier sub-accounts made general accounts, the old suppliers' collective
// account and the clients' collective account.
#pragma once

#include "platform/db/files/database.h"

namespace kvb {

class UpgradeProgress;

void ConvertChartAccounts(platform::db::Database db, UpgradeProgress& progress);

} // namespace kvb
