#include "accounts/ui/controls/ecrdocpopup.h"

#include "accounts/entries/ecrdocument.h"
#include "platform/uiservices/hourglass.h"

#include <QMenu>
#include <QTableView>

namespace kvb {

int ShowEcrDocPopup(qint32 num, const QPoint& globalPosition, bool showCopy, QWidget* parent)
{
    EcrDocument document;
    {
        platform::ui::Hourglass busy;
        document = EcrDocOf(num);
    }
    const auto& producer = EcrDocumentProducers().Of(document.kind);
    QMenu menu(parent);
    menu.addAction(QStringLiteral("Fermer ce menu"));
    QAction* shown = nullptr;
    if (producer) {
        menu.addSeparator();
        shown = menu.addAction(document.caption);
    }
    QAction* copy = showCopy ? menu.addAction(QStringLiteral("Copier les écritures")) : nullptr;
    QAction* chosen = menu.exec(globalPosition);
    if (chosen != nullptr && chosen == copy)
        return 4;
    if (chosen != nullptr && chosen == shown)
        producer(document);
    return 0;
}

void OfferEcrDocPopup(QTableView& grid, std::function<qint32(int row)> numOfRow)
{
    grid.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&grid, &QWidget::customContextMenuRequested, &grid,
                     [&grid, numOfRow = std::move(numOfRow)](const QPoint& at) {
                         const QModelIndex index = grid.indexAt(at);
                         if (!index.isValid())
                             return;
                         grid.setCurrentIndex(index);
                         ShowEcrDocPopup(numOfRow(index.row()), grid.viewport()->mapToGlobal(at), false, grid.window());
                     });
}

} // namespace kvb
