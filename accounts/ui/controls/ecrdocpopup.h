// The popup of the grids of posted entry lines (ShowEcrDocPopup): "Fermer ce menu", the document
// of the line when the program can produce it, and "Copier les écritures" when the caller asks.
#pragma once

#include <QPoint>
#include <functional>

class QTableView;
class QWidget;

namespace kvb {

// The item chosen: 0 nothing (or the document, then produced), 4 "Copier les écritures" for the
// caller to carry out.
int ShowEcrDocPopup(qint32 num, const QPoint& globalPosition, bool showCopy, QWidget* parent);

// The right button on a grid of entry lines: the row under the mouse becomes the current one and
// the popup (without the copy item) opens for its line, numOfRow giving the line's ECR.NUM.
void OfferEcrDocPopup(QTableView& grid, std::function<qint32(int row)> numOfRow);

} // namespace kvb
