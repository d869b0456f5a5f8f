// A page damaged in the middle of a year's file is found when the year is opened, before any
// routine trips over it halfway through its work: the engine's quick check reads every page once
// (no index compared with its table), a fraction of a second at an office's size.
#pragma once

#include "platform/db/database.h"

#include <QString>

namespace kvb {

// Empty when the file reads whole; else what the engine found, as it says it.
QString YearFileDamage(const platform::db::Database& db);

} // namespace kvb
