#include "payments/ui/listgrid.h"

#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/twips.h"

#include <QHeaderView>
#include <QTableView>

namespace kvb {

void PlaceInTwipsOn(QWidget& widget, int left, int top, int width, int height)
{
    widget.setGeometry(platform::ui::TwipsToPixelsX(left), platform::ui::TwipsToPixelsY(top), platform::ui::TwipsToPixelsX(width),
                       platform::ui::TwipsToPixelsY(height));
}

void SetUpListGrid(QTableView& grid, QAbstractItemModel& model, const std::function<int(int)>& widthOf)
{
    grid.setModel(&model);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.verticalHeader()->hide();
    for (int column = 0; column < model.columnCount(); ++column)
        platform::ui::SetColumnWidthToFit(grid, column, platform::ui::TwipsToPixelsX(widthOf(column)));
}

} // namespace kvb
