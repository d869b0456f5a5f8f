// The grid of the cheques not yet debited: date, piece and total on a cheque's first line only,
// every cell in green for a cheque the print log knows.
#pragma once

#include "payments/undebited/undebitedcheques.h"

#include <QAbstractTableModel>

namespace kvb {

class UndebitedGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetLines(const QList<UndebitedLine>* lines);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Widths of the columns, in twips.
    static int ColumnWidth(int column);

private:
    const QList<UndebitedLine>* lines_ = nullptr;
};

} // namespace kvb
