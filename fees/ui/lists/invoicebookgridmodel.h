// The invoice book's grid: number, date, the hidden note, and the "Compte" and "Taxe" columns
// read from the note as each row is first drawn.
#pragma once

#include "fees/print/lists/invoicebook.h"

#include <QAbstractTableModel>
#include <QHash>

namespace kvb {

class InvoiceBookGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(QList<InvoiceBookRow> rows);
    const QList<InvoiceBookRow>& Rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<InvoiceBookRow> rows_;
    mutable QHash<qint32, InvoiceBookNote> notes_;
};

} // namespace kvb
