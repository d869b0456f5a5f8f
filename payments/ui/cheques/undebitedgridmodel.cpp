/*
 * Presents a list of cheque lines, owned by the caller, as a flat read-only table. One column
 * table gives the count, captions, widths and alignments, while data picks the text by column
 * number, so both must keep the same order. SetLines has to be called again whenever the list is
 * replaced, since that reset is what tells the view.
 */
#include "payments/ui/cheques/undebitedgridmodel.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"

#include <QBrush>
#include <QColor>

namespace kvb {

namespace {

struct UndebitedColumn {
    const char* caption;
    int width;
    Qt::Alignment align;
};

// A column added here also needs its case in data, where the default branch gives the total.
constexpr UndebitedColumn undebitedColumns[] = {
    {"Date", 975, Qt::AlignCenter},     {"Jl", 300, Qt::AlignCenter},  {"Pièce", 850, Qt::AlignCenter},
    {"Compte", 3000, Qt::AlignLeft},    {"Libellé", 4000, Qt::AlignLeft}, {"Montant", 1300, Qt::AlignRight},
};

} // namespace

void UndebitedGridModel::SetLines(const QList<UndebitedLine>* lines)
{
    beginResetModel();
    // Only the pointer is kept: the list must live as long as the model reads it. Null gives no
    // rows.
    lines_ = lines;
    endResetModel();
}

int UndebitedGridModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children.
    return parent.isValid() || lines_ == nullptr ? 0 : int(lines_->size());
}

int UndebitedGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(std::size(undebitedColumns));
}

int UndebitedGridModel::ColumnWidth(int column)
{
    return undebitedColumns[column].width;
}

QVariant UndebitedGridModel::data(const QModelIndex& index, int role) const
{
    // The row is checked against the current list, which may be shorter than when the index was
    // made.
    if (!index.isValid() || lines_ == nullptr || index.row() >= lines_->size())
        return {};
    const UndebitedLine& line = (*lines_)[index.row()];
    if (role == Qt::ForegroundRole)
        return line.logged ? QVariant(QBrush(QColor(0, 128, 0))) : QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(undebitedColumns[index.column()].align | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    // Journal, account and label show on each line, but date, piece and total only on a cheque's
    // first: over three lines the date appears once.
    switch (index.column()) {
    case 0:
        return line.first ? line.date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    case 1:
        // Padded to two digits: 5 shows as "05", 12 as "12".
        return QStringLiteral("%1").arg(line.journal, 2, 10, QLatin1Char('0'));
    case 2:
        return line.first ? line.piece : QString();
    case 3:
        return line.account;
    case 4:
        return line.label;
    default:
        // An unknown total stays blank, so it cannot be read as an amount of zero.
        return line.first && line.totalKnown ? FormatNum(line.total, AmountFormat()) : QString();
    }
}

QVariant UndebitedGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= columnCount())
        return {};
    return QString::fromUtf8(undebitedColumns[section].caption);
}

} // namespace kvb
