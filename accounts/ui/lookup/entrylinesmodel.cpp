#include "accounts/ui/lookup/entrylinesmodel.h"

#include "accounts/entrynumbers/linestates.h"
#include "accounts/journals/journalview.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"

#include <QColor>

namespace kvb {

namespace {

using Cell = EntryLinesModel::Cell;

CptAmountsAllowed& entrylinesAllowed()
{
    static CptAmountsAllowed allowed;
    return allowed;
}

QString entrylinesCaption(Cell cell)
{
    switch (cell) {
    case Cell::NoEcr:
        return QStringLiteral("N°Ecr.");
    case Cell::Date:
        return QStringLiteral("Date");
    case Cell::Statut:
        return QStringLiteral("Statut");
    case Cell::Util:
        return QStringLiteral("Util.");
    case Cell::Jl:
        return QStringLiteral("Jl");
    case Cell::Compte:
        return QStringLiteral("Compte");
    case Cell::Piece:
        return QStringLiteral("Pièce");
    case Cell::Libelle:
        return QStringLiteral("Libellé");
    case Cell::Debit:
        return QStringLiteral("Débit");
    case Cell::Credit:
        return QStringLiteral("Crédit");
    case Cell::Montant:
        return QStringLiteral("Montant");
    case Cell::Solde:
        return QStringLiteral("Solde");
    default:
        return {};
    }
}

// The kind of closed day of date: " normale", " simplifiée", or nothing.
QString entrylinesStatus(const QDate& date)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT TYPEJOURNEE2 FROM CLOJ WHERE DATE=?"), 0,
                                                        {platform::Variant(date)});
    QString status;
    if (!rs.Eof()) {
        const platform::Variant kind = rs.Value("TYPEJOURNEE2");
        if (!kind.isNull() && !kind.isEmpty())
            status = platform::CDbl(kind) == 0 ? QStringLiteral(" normale")
                     : platform::CDbl(kind) == 1 ? QStringLiteral(" simplifiée")
                                                 : QString();
    }
    rs.Close();
    return status;
}

} // namespace

void SetCptAmountsAllowed(CptAmountsAllowed allowed)
{
    entrylinesAllowed() = std::move(allowed);
}

EntryLinesModel::EntryLinesModel(Layout layout, QObject* parent)
    : RecordsetRowsModel<EntryLineRow>(parent), layout_(layout)
{
    if (layout == Layout::Account)
        cells_ = {Cell::NoEcr,   Cell::Date,   Cell::Jl,     Cell::Compte, Cell::Piece,  Cell::Libelle, Cell::Debit, Cell::Credit,
                  Cell::Montant, Cell::Solde, Cell::Mt, Cell::Avance, Cell::NumCpt, Cell::EcrNum, Cell::NumJrl};
    else if (layout == Layout::Journal)
        cells_ = {Cell::NoEcr, Cell::Date, Cell::Util, Cell::Jl, Cell::Compte, Cell::Piece, Cell::Libelle, Cell::Debit,
                  Cell::Credit, Cell::Montant, Cell::Mt, Cell::Avance, Cell::Classe, Cell::Ncpt, Cell::NumCpt};
    else
        cells_ = {Cell::NoEcr, Cell::Date,  Cell::Statut,  Cell::Util, Cell::Jl,     Cell::Compte,
                  Cell::Piece, Cell::Libelle, Cell::Debit, Cell::Credit, Cell::Montant, Cell::Mt,
                  Cell::Classe, Cell::Ncpt, Cell::EcrNum, Cell::Lib};
}

void EntryLinesModel::Bind(platform::db::Recordset rs, bool debitCredit)
{
    debitCredit_ = debitCredit;
    bindResult(std::move(rs));
}

int EntryLinesModel::Column(Cell cell) const
{
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i] == cell)
            return int(i);
    }
    return -1;
}

int EntryLinesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(cells_.size());
}

EntryLineRow EntryLinesModel::readRow(const platform::db::Recordset& rs) const
{
    if (layout_ == Layout::Account)
        return readAccountRow(rs);
    EntryLineRow row;
    row.num = qint32(RowNumber(rs, "NUMLIGNE"));
    row.noecr = qint32(RowNumber(rs, "NOECR"));
    row.date = RowDate(rs, "DATELIGNE");
    row.refSaisie = RowText(rs, "REFSAISIE");
    row.numJrl = int(RowNumber(rs, "NUMJRL"));
    row.compte = LineAccountCode(RowText(rs, "CLASSE"), RowText(rs, "NCPT"));
    row.piece = RowText(rs, "PIECE");
    row.libelle = RowText(rs, "LIBELLE");
    row.mt = ParseMt(FormatNum(rs.Value("MT"), AmountFormat()));
    row.amountsHidden = entrylinesAllowed() && !entrylinesAllowed()(row.compte);
    if (layout_ == Layout::Journal) {
        row.avance = int(RowNumber(rs, "AVANCE"));
        row.numCpt = qint32(RowNumber(rs, "NUMCPT"));
    } else {
        row.lib = RowText(rs, "LIB");
        row.dev = int(RowNumber(rs, "DEV"));
        row.otherCurrency = row.dev == 1 || row.dev == 2;
        row.status = entrylinesStatus(row.date);
    }
    return row;
}

QVariant EntryLinesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const Cell cell = CellAt(index.column());
    if (layout_ == Layout::Account)
        return accountData(index.row(), cell, role);
    const EntryLineRow& row = RowAt(index.row());
    const QColor red(255, 0, 0);
    if (role == Qt::BackgroundRole) {
        if (row.avance == avance::Advance || row.avance == avance::HeldEdi)
            return QColor(217, 236, 255);
        if (row.otherCurrency)
            return QColor(255, 255, 247);
        return {};
    }
    if (role == Qt::ForegroundRole)
        return cell == Cell::Montant && row.mt < 0 ? QVariant(red) : QVariant();
    if (role == Qt::TextAlignmentRole) {
        switch (cell) {
        case Cell::NoEcr:
        case Cell::Date:
        case Cell::Statut:
        case Cell::Util:
        case Cell::Jl:
            return int(Qt::AlignCenter);
        case Cell::Debit:
        case Cell::Credit:
        case Cell::Montant:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
        }
    }
    if (role != Qt::DisplayRole)
        return {};
    const QString amount = row.amountsHidden ? QString() : FormatNum(std::abs(row.mt), AmountFormat());
    switch (cell) {
    case Cell::NoEcr:
        // The entry search marks the numbers of the advance EDI band; the journals those of the held band.
        return row.noecr > (layout_ == Layout::Search ? noecr::AdvanceEdiBand : noecr::HeldBand) ? QStringLiteral("SAS")
                                           : QStringLiteral("%1").arg(row.noecr, 6, 10, QLatin1Char('0'));
    case Cell::Date:
        return row.date.toString(debitCredit_ ? QStringLiteral("dd/MM") : QStringLiteral("dd/MM/yyyy"));
    case Cell::Statut:
        return row.status;
    case Cell::Util:
        return row.refSaisie;
    case Cell::Jl:
        return QStringLiteral("%1").arg(row.numJrl, 2, 10, QLatin1Char('0'));
    case Cell::Compte:
        return layout_ == Layout::Search ? row.compte + u' ' + row.lib : row.compte;
    case Cell::Piece:
        return row.piece;
    case Cell::Libelle:
        return row.libelle;
    case Cell::Debit:
        return row.mt < 0 ? amount : QString();
    case Cell::Credit:
        return row.mt >= 0 ? amount : QString();
    case Cell::Montant:
        return row.amountsHidden ? QString() : FormatNum(row.mt, AmountFormat());
    case Cell::Lib:
        return row.lib;
    default:
        return {};
    }
}

QVariant EntryLinesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
        return entrylinesCaption(CellAt(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace kvb
