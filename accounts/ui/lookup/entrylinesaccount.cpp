// The account layout of the entry-lines model: the lines of "SELECT * FROM ECR" for an account or a
// journal, each with the running balance stored with it, its pointing date, its entry number shown
// once per entry, and the row styles of the account window's entries grid.
#include "accounts/entries/cptbalances.h"
#include "accounts/entrynumbers/linestates.h"
#include "accounts/records/rowvalues.h"
#include "accounts/ui/lookup/entrylinesmodel.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"

#include <QColor>

namespace kvb {

namespace {

using Cell = EntryLinesModel::Cell;

// A cell's look: text and background colours, invalid for the grid's own.
struct EntrylinesStyle {
    QColor text;
    QColor background;
};

bool entrylinesHeld(const EntryLineRow& row)
{
    return row.noecr > noecr::HeldBand;
}

// The code of account num, "" when the open year does not have it.
QString entrylinesAccountCode(qint32 num)
{
    platform::db::Recordset cpt = CptRs();
    if (cpt.isNothing())
        return {};
    cpt.Seek(QStringLiteral("="), {num});
    return cpt.NoMatch() ? QString() : GetCptCode(cpt);
}

bool entrylinesHidden(Cell cell)
{
    return cell == Cell::Mt || cell == Cell::Avance || cell == Cell::NumCpt || cell == Cell::EcrNum || cell == Cell::NumJrl;
}

} // namespace

void EntryLinesModel::SetAccountView(bool journalView, bool rentWindow, bool ascending)
{
    journalView_ = journalView;
    rentWindow_ = rentWindow;
    ascending_ = ascending;
}

EntryLineRow EntryLinesModel::readAccountRow(const platform::db::Recordset& rs) const
{
    EntryLineRow row;
    row.num = qint32(RowNumber(rs, "NUM"));
    row.noecr = qint32(RowNumber(rs, "NOECR"));
    row.date = RowDate(rs, "DATE");
    row.numJrl = int(RowNumber(rs, "NUMJRL"));
    row.piece = RowText(rs, "PIECE");
    row.libelle = RowText(rs, "LIBELLE");
    row.mt = ParseMt(FormatNum(RowNumber(rs, "MT"), AmountFormat()));
    row.avance = int(RowNumber(rs, "AVANCE"));
    row.numCpt = qint32(RowNumber(rs, "NUMCPT"));
    double journal = 0, account = 0;
    row.otherCurrency = SoldesLigneFromRow(rs, journal, account);
    row.balance = journalView_ ? -journal : account;
    if (journalView_)
        row.compte = entrylinesAccountCode(row.numCpt);
    row.pointage = GetDtPointage(row.piece, row.date);
    return row;
}

// The entry number, shown on the oldest line of each run of lines of one entry; "SAS" on a held line.
QString EntryLinesModel::accountNumber(int row) const
{
    const EntryLineRow& line = RowAt(row);
    if (entrylinesHeld(line))
        return QStringLiteral("SAS");
    const int older = ascending_ ? row - 1 : row + 1;
    if (older >= 0 && older < rowCount() && RowAt(older).noecr == line.noecr)
        return {};
    return QString::number(line.noecr);
}

QVariant EntryLinesModel::accountData(int rowIndex, Cell cell, int role) const
{
    const EntryLineRow& row = RowAt(rowIndex);
    const double shown = journalView_ ? -row.mt : row.mt;
    if (role == Qt::ForegroundRole || role == Qt::BackgroundRole) {
        // The styles in the order the grid sets them: a later one replaces an earlier one.
        EntrylinesStyle style;
        const QColor red(255, 0, 0);
        if (row.avance == avance::Advance)
            style = {rentWindow_ ? QColor(0, 128, 128) : QColor(0, 0, 255), {}};
        if (entrylinesHeld(row))
            style = {{}, QColor(217, 236, 255)};
        if (row.otherCurrency && !entrylinesHidden(cell))
            style = {QColor(0, 0, 255), QColor(255, 255, 255)};
        const QColor negative = row.otherCurrency ? QColor(255, 255, 255) : QColor();
        if (cell == Cell::Solde && row.balance < 0)
            style = {red, negative};
        if (cell == Cell::Piece && !row.pointage.isEmpty())
            style = {QColor(0, 128, 0), {}};
        if (cell == Cell::Montant && !entrylinesHeld(row) && shown < 0)
            style = {red, negative};
        const QColor& color = role == Qt::ForegroundRole ? style.text : style.background;
        return color.isValid() ? QVariant(color) : QVariant();
    }
    if (role == Qt::TextAlignmentRole) {
        switch (cell) {
        case Cell::NoEcr:
        case Cell::Date:
        case Cell::Jl:
            return int(Qt::AlignCenter);
        case Cell::Debit:
        case Cell::Credit:
        case Cell::Montant:
        case Cell::Solde:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
        }
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (cell) {
    case Cell::NoEcr:
        return accountNumber(rowIndex);
    case Cell::Date:
        return row.date.toString(QStringLiteral("dd/MM/yyyy"));
    case Cell::Jl:
        return QStringLiteral("%1").arg(row.numJrl, 2, 10, QLatin1Char('0'));
    case Cell::Compte:
        return row.compte;
    case Cell::Piece:
        // A short piece carries its pointing date.
        return !row.pointage.isEmpty() && row.piece.size() < 9
                   ? row.piece + QStringLiteral("\u00A0-\u00A0") + row.pointage
                   : row.piece;
    case Cell::Libelle:
        return row.libelle;
    case Cell::Debit:
        return shown < 0 ? FormatNum(std::abs(row.mt), AmountFormat()) : QString();
    case Cell::Credit:
        return shown >= 0 ? FormatNum(std::abs(row.mt), AmountFormat()) : QString();
    case Cell::Montant:
        return FormatNum(shown, AmountFormat());
    case Cell::Solde:
        return FormatNum(row.balance, AmountFormat());
    case Cell::Mt:
        return row.mt;
    case Cell::Avance:
        return row.avance;
    case Cell::NumCpt:
        return row.numCpt;
    case Cell::EcrNum:
        return row.num;
    case Cell::NumJrl:
        return row.numJrl;
    default:
        return {};
    }
}

} // namespace kvb
