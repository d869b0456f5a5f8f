// The two tables of an account archive, CPT and ECR, with a layout of their own: the archive keeps
// only what the history of an account needs (title, address, totals, last movement; the posted
// lines with their currency flag).
#pragma once

#include "platform/db/files/database.h"

namespace kvb {

// Appends CPT and ECR and their indexes to a newly created archive.
void CreateArchCptTables(platform::db::Database archive);

} // namespace kvb
