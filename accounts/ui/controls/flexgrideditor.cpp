#include "accounts/ui/controls/flexgrideditor.h"

#include "accounts/ui/account/fcpt.h"

namespace kvb {

FlexGridEditor::FlexGridEditor(FCpt& window, QTableWidget& grid, const QString& editorName, int lastColumn)
    : GridCellEditor(window, grid, editorName, lastColumn), window_(window)
{
}

void FlexGridEditor::MarkModified()
{
    window_.Modif = QStringLiteral("*");
}

} // namespace kvb
