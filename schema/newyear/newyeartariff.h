// The tariff a new office's year starts with: the progressive scales of the tariff variables, and
// the article and value tables of the 2016 and 2020 tariffs, built from the sources typed from the
// published texts and shipped with the program (data/tarif).
#pragma once

#include "platform/db/files/database.h"

namespace kvb {

// Adds the scales db lacks, then builds both vintages' tables in db. A source that cannot be read raises: a year without its
// tariff is not made.
void WriteNewYearTariffs(platform::db::Database& db);

} // namespace kvb
