// Labels that stand under columns of a grid, its totals: a strip below the grid whose labels take
// the place and width of their columns and follow them as the columns are fitted, resized or
// scrolled, so that a total stays under the column it adds up.
#pragma once

#include <utility>
#include <vector>

class QTableView;
class QWidget;

namespace platform::ui {

// A strip without a layout, to put right under the grid, in the same layout column: it takes the
// labels (made its children) and places each under its column.
QWidget* MakeColumnTotals(QTableView& grid, const std::vector<std::pair<QWidget*, int>>& labels);

} // namespace platform::ui
