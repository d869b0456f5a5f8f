#include "accounts/ui/controls/fixedgridcolumns.h"

#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/twips.h"

#include <QHeaderView>

namespace kvb {

void SetFixedGridColumns(QTableWidget& grid, const QStringList& headers, const std::vector<int>& widths)
{
    grid.setColumnCount(int(widths.size()));
    grid.setHorizontalHeaderLabels(headers);
    for (int column = 0; column < int(widths.size()); ++column) {
        grid.setColumnHidden(column, widths[std::size_t(column)] <= 0);
        if (widths[std::size_t(column)] > 0)
            platform::ui::SetColumnWidthToFit(grid, column, platform::ui::TwipsToPixelsX(widths[std::size_t(column)]));
    }
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.verticalHeader()->hide();
}

} // namespace kvb
