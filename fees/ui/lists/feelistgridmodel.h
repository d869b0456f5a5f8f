// The fee list's grid: the nineteen columns of the list and capping modes (those a mode does not
// show are hidden by the window) and the texts each row shows.
#pragma once

#include "fees/lists/feelistrows.h"

#include <QAbstractTableModel>

namespace kvb {

class FeeListGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Numero, Termine, Compte, Ref, Objet, Total, Not2Flag, Not2, RemiseFlag, Remise, Date, Classe, Lib, Canevas,
        Tarif, Mt7062, Prorata, Sum70611, Sum70612, ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    // byTemplate: the list is sorted by template, whose name then leads the "Objet" text.
    void setRows(QList<FeeListRow> rows, bool byTemplate);
    const QList<FeeListRow>& Rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString text(const FeeListRow& row, int column) const;

    QList<FeeListRow> rows_;
    bool byTemplate_ = false;
};

} // namespace kvb
