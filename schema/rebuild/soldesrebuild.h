// The rebuild of the centralised balances from the entry lines: the totals of the collective
// accounts and journals (CPT rows of TYPE other than 0), the running totals that each posted line
// carries, SLDCENTRA and the monthly centralisation lines (NOECR 0). The totals of ordinary
// accounts (TYPE 0) are the posting's and are left as they are.
#pragma once

#include "platform/db/files/database.h"

namespace kvb {

// Runs on the open accounting-year database, in one transaction: either every balance is
// rebuilt or the database is left as it was and the error goes to the caller.
void RebuildSoldes();

// The first stage of the rebuild: no centralisation line, no centralised total, SLDCENTRA empty.
// The caller holds the transaction and then centralises every posted line.
void ResetCentralisation(platform::db::Database db);

// Set by the upgrade steps that change how balances are stored or renumber accounts; the
// repairs after an opening run RebuildSoldes once the chain is over and clear it.
bool RebuildSoldesPending();
void SetRebuildSoldesPending(bool pending);

} // namespace kvb
