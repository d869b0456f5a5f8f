#include "fees/ui/lists/invoicebookgridmodel.h"

namespace kvb {

namespace {

const char* const invoicebookgridCaptions[] = {"Numéro", "Date", "", "Compte", "Taxe"};

} // namespace

void InvoiceBookGridModel::setRows(QList<InvoiceBookRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    notes_.clear();
    endResetModel();
}

int InvoiceBookGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int InvoiceBookGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 5;
}

QVariant InvoiceBookGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    if (role == Qt::TextAlignmentRole && index.column() == 0)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    const InvoiceBookRow& row = rows_.at(index.row());
    switch (index.column()) {
    case 0:
        return row.number;
    case 1:
        return row.date.isValid() ? row.date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    case 2:
        return row.note;
    default: {
        auto found = notes_.find(row.note);
        if (found == notes_.end())
            found = notes_.insert(row.note, InvoiceBookNoteOf(row.note));
        return index.column() == 3 ? found->account : found->feeNote;
    }
    }
}

QVariant InvoiceBookGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= 5)
        return {};
    return QString::fromUtf8(invoicebookgridCaptions[section]);
}

} // namespace kvb
