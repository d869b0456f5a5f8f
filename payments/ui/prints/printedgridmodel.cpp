#include "payments/ui/prints/printedgridmodel.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"

#include <QBrush>
#include <QColor>

namespace kvb {

namespace {

struct PrintedColumn {
    const char* caption;
    int width;
    Qt::Alignment align;
};

constexpr PrintedColumn printedColumns[] = {
    {"N°Ecr.", 650, Qt::AlignCenter},  {"Date", 975, Qt::AlignCenter},      {"Compte", 1050, Qt::AlignLeft},
    {"Pièce", 860, Qt::AlignLeft},     {"Adressé à", 3065, Qt::AlignLeft}, {"Montant", 1200, Qt::AlignRight},
};

} // namespace

void PrintedGridModel::SetResult(const PrintedResult* result)
{
    beginResetModel();
    result_ = result;
    endResetModel();
}

int PrintedGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || result_ == nullptr ? 0 : int(result_->rows.size());
}

int PrintedGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(std::size(printedColumns));
}

int PrintedGridModel::ColumnWidth(int column)
{
    return printedColumns[column].width;
}

QVariant PrintedGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || result_ == nullptr || index.row() >= result_->rows.size())
        return {};
    const PrintedRow& row = result_->rows[index.row()];
    if (role == Qt::ForegroundRole)
        return index.column() == 3 && !row.confirmed ? QVariant(QBrush(Qt::red)) : QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(printedColumns[index.column()].align | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0:
        return row.firstOfLine ? FormatNum(row.noEcr, QStringLiteral("000000")) : QString();
    case 1:
        return row.firstOfLine ? row.date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    case 2:
        return row.account;
    case 3:
        return row.piece;
    case 4:
        return row.address;
    default:
        return FormatNum(row.total, AmountFormat(), true);
    }
}

QVariant PrintedGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= columnCount())
        return {};
    return QString::fromUtf8(printedColumns[section].caption);
}

} // namespace kvb
