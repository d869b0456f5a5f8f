// The grid model of the account search: the eighteen columns over the result recordset, rows read
// from it in small batches as the grid scrolls to them, so a search finding thousands of accounts
// works out the balance, colours and oppositions of the rows drawn only.
#pragma once

#include "accounts/lookup/findcptrow.h"
#include "accounts/ui/controls/recordsetrowsmodel.h"

#include <vector>

namespace kvb {

struct FindCptModelRow {
    FindCptRowCells cells;
    std::vector<platform::Variant> fields; // one per column, Empty for the worked-out ones
};

class FindCptModel : public RecordsetRowsModel<FindCptModelRow> {
    Q_OBJECT
public:
    enum Column { Numero, Intitule, Ref, Debit, Credit, Affaire, Opposition, Mouvement, Solde, Classe, Ncpt,
                  CodPost, Ville, Aff, Jl, Confidentiel, CloSaisie, Num, ColumnCount };

    explicit FindCptModel(QObject* parent = nullptr);

    // Binds the model to a result (an empty recordset for no result); rows are read from it later.
    void Bind(platform::db::Recordset rs, const FindCptViewer& viewer);
    const FindCptRowCells& RowCells(int row) const { return RowAt(row).cells; }
    // The column caption, width in twips and whether it is shown.
    static QString ColumnCaption(int col);
    static int ColumnTwips(int col, int extraWidth);

    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
protected:
    FindCptModelRow readRow(const platform::db::Recordset& rs) const override;

private:
    FindCptViewer viewer_;
};

} // namespace kvb
