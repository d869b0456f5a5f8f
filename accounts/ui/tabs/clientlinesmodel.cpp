#include "accounts/ui/tabs/clientlinesmodel.h"

namespace kvb {

void ClientLinesModel::SetCaptions(const QStringList& captions)
{
    beginResetModel();
    captions_ = captions.mid(0, ClDev);
    while (captions_.size() < ClDev)
        captions_.append(QString());
    captions_ << QStringLiteral("DEV") << QStringLiteral("IDB");
    endResetModel();
}

void ClientLinesModel::SetLines(std::vector<ClientLine> lines)
{
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

int ClientLinesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(lines_.size());
}

int ClientLinesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ClientLineColumns;
}

QVariant ClientLinesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ClientLine& line = lines_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return ClientLineCellText(line, index.column());
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
        const ClientLineLook look = ClientLineCellLook(line, index.column());
        const QColor& color = role == Qt::ForegroundRole ? look.text : look.background;
        return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::TextAlignmentRole:
        switch (index.column()) {
        case ClNoEcr:
        case ClDate:
        case ClJl:
            return int(Qt::AlignCenter);
        case ClDebit:
        case ClCredit:
        case ClMontant:
        case ClSolde:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
        }
    default:
        return {};
    }
}

QVariant ClientLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < captions_.size())
        return captions_.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace kvb
