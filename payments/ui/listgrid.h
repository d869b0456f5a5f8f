// What the folder's consultation windows share: places given in twips, and a read-only grid of
// whole rows on its model, its columns sized in twips.
#pragma once

#include <functional>

class QAbstractItemModel;
class QTableView;
class QWidget;

namespace kvb {

void PlaceInTwipsOn(QWidget& widget, int left, int top, int width, int height);

// widthOf: a column's width in twips.
void SetUpListGrid(QTableView& grid, QAbstractItemModel& model, const std::function<int(int)>& widthOf);

} // namespace kvb
