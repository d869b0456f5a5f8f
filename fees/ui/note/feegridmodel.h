// The fee note's lines as the fee window's grid shows them: the 17 columns of FeeNote, the line
// number in its colour class, the back colours of the groups, the greyed cells of frozen lines,
// and the widths of the note's tariff.
#pragma once

#include "fees/note/feenote.h"

#include <QAbstractTableModel>

class QTableView;

namespace kvb {

class FeeGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    FeeGridModel(FeeNote& note, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The note changed: the grid reads it again.
    void Refresh();
    // The width (twips) of a column under the note's tariff, 0 hidden, -1 the grid's own;
    // extraWidth goes to "Nature".
    static int ColumnWidth(int column, int millesime, int extraWidth);
    void ApplyWidths(QTableView& view, int extraWidth) const;

private:
    FeeNote& note_;
};

} // namespace kvb
