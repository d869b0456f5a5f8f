// The grid of the account history window: the lines of a HistoryView in the shared columns of the
// entry-line grids, the running balance, the row styles (held, advance, other currency, negative,
// pointed piece) and, in pointing mode, a check-box column holding each row's pointing mark.
#pragma once

#include "entry/history/historylines.h"

#include <QAbstractTableModel>
#include <vector>

namespace kvb {

class DMatchModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NoEcr, Date, Jl, Compte, Piece, Libelle, Debit, Credit, Montant, Solde, Mt, Avance, NumCpt, Num,
                  NumJrl, Pointage, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void SetView(HistoryView view, bool pointing);
    const HistoryView& View() const { return view_; }
    bool Pointing() const { return pointing_; }
    // The balance shown with a "D"/"C" suffix (parameter 222 with the single amount column hidden).
    void SetBalanceDC(bool dc);

    // Tests alone: the tests read the window's state through it.
    bool Ticked(int row) const { return ticks_.at(std::size_t(row)); }
    // Inverts the row's pointing mark; the new mark.
    bool Toggle(int row);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString text(const HistoryLine& line, int column) const;
    QVariant colour(const HistoryLine& line, int column, int role) const;

    // The pointing dates are read as rows are shown, which changes no row the view holds.
    mutable HistoryView view_;
    std::vector<bool> ticks_;
    bool pointing_ = false;
    bool balanceDC_ = false;
};

} // namespace kvb
