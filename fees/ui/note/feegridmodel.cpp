#include "fees/ui/note/feegridmodel.h"

#include "platform/ui/controls/columnfit.h"
#include "platform/uiservices/twips.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QTableView>

namespace kvb {

namespace {

// The fore colour of the line number by colour class: white, green, light blue, red, dark blue.
QColor feegridNumberColour(int colourClass)
{
    switch (colourClass) {
    case 1: return QColor(255, 255, 255);
    case 2: return QColor(0, 128, 0);
    case 3: return QColor(0, 0, 255);
    case 4: return QColor(128, 0, 0);
    case 5: return QColor(0, 0, 128);
    default: return QColor(0, 0, 0);
    }
}

// The back colour of "Compte" to "Qté/Assiette"; invalid: the grid's own.
QColor feegridGroupColour(int colourClass, const QString& account)
{
    switch (colourClass) {
    case 1: return QColor(0xFF, 0xE0, 0xC0);
    case 2: return QColor(0xC0, 0xFF, 0xC0);
    case 3: return account.startsWith(u"70612") ? QColor(0xFF, 0xE7, 0xFF) : QColor(0xC0, 0xFF, 0xFF);
    case 4: return account.startsWith(u"7064") ? QColor(0xFF, 0xFF, 0xC0) : QColor(Qt::white);
    default: return QColor();
    }
}

} // namespace

FeeGridModel::FeeGridModel(FeeNote& note, QObject* parent) : QAbstractTableModel(parent), note_(note) {}

int FeeGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : note_.RowCount();
}

int FeeGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kFeeColCount;
}

QVariant FeeGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row() + 1;
    const int column = index.column();
    const auto col = static_cast<FeeCol>(column);
    switch (role) {
    case Qt::DisplayRole:
        return note_.Cell(row, col);
    case Qt::ForegroundRole:
        if (column == 0)
            return QBrush(feegridNumberColour(note_.ColourClass(row)));
        if (note_.Greyed(row, col))
            return QBrush(QColor(128, 128, 128));
        return {};
    case Qt::BackgroundRole: {
        if (column >= 1 && column <= 3) {
            const QColor colour = feegridGroupColour(note_.ColourClass(row), note_.Cell(row, FeeCol::Compte));
            return colour.isValid() ? QVariant(QBrush(colour)) : QVariant();
        }
        if (column >= 4 && column <= 6)
            return QBrush(QColor(0xFF, 0xFF, 0xF5));
        if (column == 7)
            return QBrush(QColor(0xED, 0xED, 0xEB));
        return {};
    }
    case Qt::FontRole:
        if (column == 0) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        return column == 7 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignTop);
    default:
        return {};
    }
}

QVariant FeeGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kFeeColCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) {
        if (section == static_cast<int>(FeeCol::Prix) && note_.header.millesime > 0)
            return QStringLiteral("Prix");
        return FeeColumnHeaders().value(section);
    }
    if (role == Qt::FontRole) {
        QFont font = section == 0 ? QFont(QStringLiteral("Courier"), 14) : QFont();
        font.setBold(true);
        return font;
    }
    return {};
}

void FeeGridModel::Refresh()
{
    beginResetModel();
    endResetModel();
}

int FeeGridModel::ColumnWidth(int column, int millesime, int extraWidth)
{
    const bool decree1978 = millesime == 0;
    switch (static_cast<FeeCol>(column)) {
    case FeeCol::Num: return 300;
    case FeeCol::Compte: return 865;
    case FeeCol::Nature: return 3800 + extraWidth;
    case FeeCol::Qte: return 1200;
    case FeeCol::Tarif: return decree1978 ? 1005 : 1605;
    case FeeCol::Serie: return decree1978 ? 600 : 0;
    case FeeCol::Prix: return decree1978 ? 1100 : 1200;
    case FeeCol::Total: return decree1978 ? 1100 : 1000;
    case FeeCol::Neuf:
    case FeeCol::Nego:
    case FeeCol::Type: return 1000;
    default: return -1;
    }
}

void FeeGridModel::ApplyWidths(QTableView& view, int extraWidth) const
{
    for (int column = 0; column < kFeeColCount; ++column) {
        const int width = ColumnWidth(column, note_.header.millesime, extraWidth);
        view.setColumnHidden(column, width == 0);
        if (width <= 0)
            continue;
        // The lines show whole up to their total; the statistics columns after it may lie beyond
        // the window, as on the designed screen.
        const int pixels = platform::ui::TwipsToPixelsX(width);
        // "Nature" takes what the other columns leave.
        if (column <= static_cast<int>(FeeCol::Total))
            platform::ui::SetColumnWidthToFit(view, column, pixels,
                                              column == static_cast<int>(FeeCol::Nature) ? platform::ui::ColumnRoom::TakesWhatIsLeft
                                                                                          : platform::ui::ColumnRoom::Designed);
        else
            view.setColumnWidth(column, pixels);
    }
}

} // namespace kvb
