#include "fees/ui/lists/feelistgridmodel.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"

namespace kvb {

namespace {

const char* const feelistgridCaptions[] = {"Numéro", "*",    "Compte", "Réf.",  "Objet",  "Total", "",
                                           "Not2",   "",     "Remise", "",      "CLASSE", "COMPTE", "",
                                           "Tarif",  "7062", "Prorata", "70611", "70612"};

} // namespace

void FeeListGridModel::setRows(QList<FeeListRow> rows, bool byTemplate)
{
    beginResetModel();
    rows_ = std::move(rows);
    byTemplate_ = byTemplate;
    endResetModel();
}

int FeeListGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int FeeListGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString FeeListGridModel::text(const FeeListRow& row, int column) const
{
    switch (column) {
    case Numero:
        return row.ntaxe;
    case Termine:
        return row.finished ? QStringLiteral("T") : QString();
    case Compte:
        return FeeListAccountText(row);
    case Ref:
        return row.ref;
    case Objet:
        return FeeListObjectText(row, byTemplate_);
    case Total:
        return FormatNum(row.total, AmountFormat());
    case Not2Flag:
        return QString::number(row.inot2);
    case Not2:
        return FeeListAnnexText(row.inot2, row.inot2Count, u'P');
    case RemiseFlag:
        return QString::number(row.iemolrem);
    case Remise:
        return FeeListAnnexText(row.iemolrem, row.iemolremCount, u'R');
    case Date:
        return row.date.isValid() ? row.date.toString(QStringLiteral("dd/MM/yyyy")) : row.dateText;
    case Classe:
        return row.classe;
    case Lib:
        return row.lib;
    case Canevas:
        return row.canevas;
    case Tarif:
        return row.tariff;
    case Mt7062:
        return FormatNum(row.mt7062, AmountFormat(), true);
    case Prorata:
        return FeeListProrataText(row.prorata);
    case Sum70611:
        return FormatNum(row.sum70611, AmountFormat(), true);
    case Sum70612:
        return FormatNum(row.sum70612, AmountFormat(), true);
    default:
        return {};
    }
}

QVariant FeeListGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        switch (column) {
        case Total:
        case Mt7062:
        case Sum70611:
        case Sum70612:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        case Numero:
        case Termine:
        case Not2:
        case Remise:
        case Tarif:
        case Prorata:
            return int(Qt::AlignCenter);
        default:
            return {};
        }
    }
    if (role != Qt::DisplayRole)
        return {};
    return text(rows_.at(index.row()), column);
}

QVariant FeeListGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    return QString::fromUtf8(feelistgridCaptions[section]);
}

} // namespace kvb
