// The grid of the print log's search: the entry number and date once per entry line printed
// several times, the piece in red for a print never confirmed.
#pragma once

#include "payments/printedlog/printedsearch.h"

#include <QAbstractTableModel>

namespace kvb {

class PrintedGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetResult(const PrintedResult* result);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Widths of the columns, in twips.
    static int ColumnWidth(int column);

private:
    const PrintedResult* result_ = nullptr;
};

} // namespace kvb
