/*
 * Presents a list of journal rows as a four-column, read-only table. The list is borrowed, not
 * copied: its owner must keep it alive and call setRows again when it changes.
 */
#include "shell/ui/users/userhistogridmodel.h"

namespace kvb {

void UserHistoGridModel::setRows(const QList<UserHistoRow>* rows)
{
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

int UserHistoGridModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent counts zero, as does a model without a list.
    return parent.isValid() || rows_ == nullptr ? 0 : int(rows_->size());
}

int UserHistoGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant UserHistoGridModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || rows_ == nullptr || index.row() >= rows_->size())
        return {};
    // The row's cells are rebuilt for each cell asked; value() gives an empty text past the last.
    return UserHistoGridCells(rows_->at(index.row())).value(index.column());
}

QVariant UserHistoGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    static const QStringList captions{QStringLiteral("Date"), QStringLiteral("Auteur"), QStringLiteral("Opération"),
                                      QStringLiteral("Libellé")};
    return captions.value(section);
}

} // namespace kvb
