// The groups of the charges and products statistics (table STAT), added in the order they are
// to be shown.
#pragma once

#include <QString>

namespace kvb {

// Adds a STAT row (TYPE 1 charges, 2 products; NATURE and RACINES cut to their fields) on the
// open database; it takes the next NUM, so groups keep the order they were added in.
void AddStatRow(int type, const QString& nature, const QString& roots);

} // namespace kvb
