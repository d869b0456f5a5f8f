// The euro values the tariff's progressive scales take when the books pass from francs to euros.
#pragma once

#include "platform/db/files/database.h"

namespace kvb {

// Writes the euro values of the scales S1, S2, S3, NEGO and SPB into the first VARTAXE row of each
// name (its date kept; a row added without date when there is none), and adds "TIM" = 3 from
// 01/01/2002 when no such row is there yet, so that a second run adds nothing.
void InitVarTaxeEuro();

// Adds each of those scales, undated with its euro value, to the VARTAXE of db when db holds no
// row of its name: a new office's year starts with them, the rows it has left as they are.
void AddMissingEuroScales(platform::db::Database db);

} // namespace kvb
