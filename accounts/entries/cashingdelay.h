// What a tenant's window shows beside its balance: the receipts still waiting for their cashing
// delay (RECUDELAI, joined to the tenant's lines by piece).
#pragma once

#include "platform/db/files/database.h"

namespace kvb {

// The receipts in the other currency at the counter-value rate, then the others, each sum rounded to
// the amount format; 0 when there is none.
double TenantReceiptsOnDelay(platform::db::Database db, qint32 num);

} // namespace kvb
