// The grids of the account windows' tabs: fixed columns, read-only, whole rows selected.
#pragma once

#include <QStringList>
#include <QTableWidget>
#include <vector>

namespace kvb {

// Headers and widths in twips; a width of 0 hides its column.
void SetFixedGridColumns(QTableWidget& grid, const QStringList& headers, const std::vector<int>& widths);

} // namespace kvb
