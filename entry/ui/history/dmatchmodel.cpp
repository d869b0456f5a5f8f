/*
 * Turns the lines of a HistoryView into grid cells. SetView replaces the lines and clears the
 * marks; from then on the grid asks data, which completes the line's pointing date and hands over
 * to text or colour according to the role. ticks_ runs parallel to the lines, one mark per row,
 * and is changed through Toggle. The order of the Column enumeration matters throughout: captions,
 * alignment and the optional last column all rest on it.
 */
#include "entry/ui/history/dmatchmodel.h"

#include "accounts/entrynumbers/linestates.h"
#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"

#include <QColor>
#include <cmath>

namespace kvb {

void DMatchModel::SetView(HistoryView view, bool pointing)
{
    // Lines, marks and column count change together between the two reset calls, so a view never
    // sees ticks_ with another size than the lines.
    beginResetModel();
    view_ = std::move(view);
    pointing_ = pointing;
    ticks_.assign(view_.lines.size(), false);
    endResetModel();
}

void DMatchModel::SetBalanceDC(bool dc)
{
    balanceDC_ = dc;
    // An empty model has no last row to name in the signal.
    if (rowCount() > 0)
        emit dataChanged(index(0, Solde), index(rowCount() - 1, Solde));
}

bool DMatchModel::Toggle(int row)
{
    // at() throws on a row outside the lines, so the caller checks first, as DMatch::Pointe does.
    ticks_.at(std::size_t(row)) = !ticks_.at(std::size_t(row));
    emit dataChanged(index(row, Pointage), index(row, Pointage));
    return ticks_[std::size_t(row)];
}

int DMatchModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(view_.lines.size());
}

int DMatchModel::columnCount(const QModelIndex& parent) const
{
    // Pointage can be left out this way only because it is the last column: 16 columns in
    // pointing, 15 in consultation.
    return parent.isValid() ? 0 : (pointing_ ? ColumnCount : ColumnCount - 1);
}

QString DMatchModel::text(const HistoryLine& line, int column) const
{
    const QString format = AmountFormatSigned();
    switch (column) {
    case NoEcr:
        return line.noEcrText;
    case Date:
        return line.date.toString(QStringLiteral("dd/MM/yyyy"));
    case Jl:
    case NumJrl:
        return line.jl;
    case Piece:
        return line.PieceText();
    case Libelle:
        return line.libelle;
    case Debit:
        // Negative amounts are debits: -120.50 shows as 120.50 under Debit with Credit blank. Zero
        // goes under Credit.
        return line.mt < 0 ? FormatNum(std::fabs(line.mt), format) : QString();
    case Credit:
        return line.mt >= 0 ? FormatNum(line.mt, format) : QString();
    case Montant:
        return FormatNum(line.mt, format);
    case Solde:
        // In this form a zero balance is left blank; in the signed form it is written out.
        if (balanceDC_)
            return line.balance == 0 ? QString() : FormatMtDC(line.balance, AmountFormat());
        return FormatNum(line.balance, format);
    case Mt:
        return QString::number(line.mt);
    case Avance:
        return QString::number(line.avance);
    case NumCpt:
        return QString::number(line.numCpt);
    case Num:
        return QString::number(line.num);
    default:
        return {};
    }
}

// For example, a held line whose piece is pointed has a light blue background and, in the Piece
// column, green text. If it is also in another currency, the background turns white.
QVariant DMatchModel::colour(const HistoryLine& line, int column, int role) const
{
    // The styles in the order the rows are styled: a later one replaces an earlier one.
    QColor text, background;
    if (line.held)
        background = QColor(217, 236, 255); // "Virt"
    else if (line.avance == avance::Advance)
        text = QColor(0, 0, 255); // "Avance"
    if (line.otherCurrency) {
        text = QColor(0, 0, 255); // "DEV"
        background = QColor(255, 255, 255);
    }
    const bool negativeBalance = column == Solde && line.balance < 0;
    const bool negativeAmount = column == Montant && line.mt < 0;
    // A held line is never turned red, whatever its sign.
    if (!line.held && (negativeBalance || negativeAmount)) {
        text = QColor(255, 0, 0); // "Negatif" / "DevNeg"
        if (line.otherCurrency)
            background = QColor(255, 255, 255);
    }
    if (column == Piece && !line.pointage.isEmpty())
        text = QColor(0, 128, 0); // "PT"
    const QColor& chosen = role == Qt::ForegroundRole ? text : background;
    // A colour never set is invalid; the empty answer lets the view use its own.
    return chosen.isValid() ? QVariant(chosen) : QVariant();
}

QVariant DMatchModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    HistoryLine& line = view_.lines[std::size_t(index.row())];
    // Comes before the role is looked at, because the green of the Piece column depends on
    // line.pointage.
    ReadHistoryPointage(line);
    const int column = index.column();
    if (column == Pointage) {
        if (role == Qt::CheckStateRole)
            return ticks_[std::size_t(index.row())] ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return text(line, column);
    case Qt::ForegroundRole:
    case Qt::BackgroundRole:
        return colour(line, column, role);
    case Qt::TextAlignmentRole:
        if (column == NoEcr || column == Date || column == Jl)
            return int(Qt::AlignCenter);
        // Covers Debit, Credit, Montant and Solde, which must stay next to each other in the
        // enumeration.
        if (column >= Debit && column <= Solde)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant DMatchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // One caption per Column value, in the same order: a new column needs its caption at the same
    // place, or the later titles shift.
    static const char* const captions[] = {"N°Ecr.", "Date", "Jl", "Compte", "Pièce", "Libellé", "Débit", "Crédit",
                                           "Montant", "Solde", "MT", "AVANCE", "NUMCPT", "NUM", "NUMJRL", ""};
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(captions[section]) : QString();
}

Qt::ItemFlags DMatchModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The flag makes the cell a check box, but this class has no setData, so the mark changes
    // through Toggle.
    if (index.column() == Pointage)
        shown |= Qt::ItemIsUserCheckable;
    return shown;
}

} // namespace kvb
