// The activity journal's grid: the rows of a search, their cells made as they are drawn.
#pragma once

#include "shell/users/userhistosearch.h"

#include <QAbstractTableModel>

namespace kvb {

class UserHistoGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(const QList<UserHistoRow>* rows);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const QList<UserHistoRow>* rows_ = nullptr;
};

} // namespace kvb
