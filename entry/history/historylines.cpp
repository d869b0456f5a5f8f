/*
 * Builds the whole history view in one call: the account row gives the starting balance, posted
 * rows come either from the client list builder or from a query on ECR, and typed lines are added
 * before or after them. Posted lines carry balances that were stored or listed, while typed lines
 * get theirs here from the account balance plus the held and advance totals. Pointing dates of
 * queried rows stay unread until ReadHistoryPointage is called, and advance mode folds the
 * next-day balance into the main one at the end.
 */
#include "entry/history/historylines.h"

#include "accounts/entries/clientlines.h"
#include "accounts/entries/cptbalances.h"
#include "accounts/entrynumbers/linestates.h"
#include "accounts/records/cptkinds.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/text/accounts/cptcode.h"
#include "entry/grid/gridrows.h"
#include "entry/simplified/zuqedition.h"

namespace kvb {

namespace {

// AddFSaisie: the held and advance totals join the balance, then the account's typed lines are
// added in the list's order, each with the balance after it.
void historyAddTyped(HistoryView& view, const std::vector<TypedHistoryLine>& typed, bool descending,
                     const QDate& accountingDate)
{
    // Numbers above 800000 count as held whatever their AVANCE, and the second query leaves them
    // out so that no row is added twice.
    view.heldTotal = GridSum(QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMCPT=? AND NOECR>800000"), {view.num});
    view.advanceTotal = GridSum(
        QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMCPT=? AND AVANCE=9 AND NOT NOECR>800000"), {view.num});
    view.balance += view.heldTotal + view.advanceTotal;

    // The sums are taken in entry order before any line is emitted, since a reversed list still
    // needs chronological balances: from 150, typed amounts 10 and 5 are listed as 165, then 160.
    std::vector<double> running(typed.size(), 0.0);
    double sum = 0;
    for (size_t i = 0; i < typed.size(); ++i) {
        if (typed[i].numCpt == view.num)
            sum += typed[i].mt;
        running[i] = sum;
    }
    for (size_t k = 0; k < typed.size(); ++k) {
        const size_t i = descending ? typed.size() - 1 - k : k;
        const TypedHistoryLine& source = typed[i];
        if (source.numCpt != view.num)
            continue;
        HistoryLine line;
        line.typed = true;
        line.noEcrText = source.noEcr;
        line.noEcr = source.noEcr.toInt();
        line.date = accountingDate;
        line.jl = source.jl;
        line.piece = source.piece;
        line.libelle = source.libelle;
        line.mt = source.mt;
        line.numCpt = source.numCpt;
        line.balance = GridRound(view.balance + running[i]);
        view.lines.push_back(line);
    }
    // The advance total counts in the typed lines' balances but leaves the main one. With 100 on
    // the account, 20 held, 30 in advance and a typed -10, the line shows 140, the balance ends at
    // 110 and the next-day balance at 140.
    view.balance += sum - view.advanceTotal;
    view.balanceJ1 = view.balance + view.advanceTotal;
}

// An operation row of the ZUQ edition read for the account on its debit side (NUMJRL): the amount
// is a debit, the running balance the one the centralisation stored for that side, and the
// "Compte" column names the account credited.
void historyOperationSide(HistoryLine& line, const platform::db::Recordset& rs, qint32 num, double journalBalance)
{
    const qint32 debit = qint32(RowNumber(rs, "NUMJRL"));
    // A row of 100 with NUMJRL 5 and NUMCPT 9 reads as -100 with the code of 9 when the history is
    // for 5, and as 100 with the code of 5 when it is for 9. When both are the same account, the
    // amount and balance stay as posted.
    const qint32 other = debit == num ? line.numCpt : debit;
    if (debit == num && line.numCpt != num) {
        line.mt = -line.mt;
        line.balance = journalBalance;
    }
    platform::db::Recordset cpt = MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE, NCPT FROM CPT WHERE NUM=?"), 0, {other});
    line.jl = cpt.Eof() ? QString() : GetCptCode(cpt);
    cpt.Close();
    line.numCpt = num;
}

HistoryLine historyPostedLine(const platform::db::Recordset& rs, bool journal, bool euroSwitched)
{
    HistoryLine line;
    line.num = qint32(RowNumber(rs, "NUM"));
    line.noEcr = qint32(RowNumber(rs, "NOECR"));
    line.held = line.noEcr > noecr::HeldBand;
    line.noEcrText = line.held ? QStringLiteral("SAS") : QStringLiteral("%1").arg(line.noEcr, 6, 10, QLatin1Char('0'));
    line.date = RowDate(rs, "DATE");
    line.jl = QStringLiteral("%1").arg(int(RowNumber(rs, "NUMJRL")), 2, 10, QLatin1Char('0'));
    line.piece = RowText(rs, "PIECE").replace(u'\t', u' ');
    line.libelle = RowText(rs, "LIBELLE").replace(u'\t', u' ');
    line.mt = GridRound(RowNumber(rs, "MT"));
    line.avance = int(RowNumber(rs, "AVANCE"));
    line.numCpt = qint32(RowNumber(rs, "NUMCPT"));
    double journalBalance = 0, accountBalance = 0;
    // One call fills both balances and returns the currency flag; a journal's history takes the
    // first balance, an account's the second.
    line.otherCurrency = SoldesLigneFromRow(rs, journalBalance, accountBalance, euroSwitched);
    line.balance = journal ? journalBalance : accountBalance;
    // Cleared because the field starts true, which would make ReadHistoryPointage skip the row.
    line.pointageRead = false;
    return line;
}

// A row of the entry-list builder: its balance is the list's own; a line of the archive has no
// row in the open year.
HistoryLine historyListedLine(const ClientLine& row)
{
    HistoryLine line;
    line.num = row.Origin() == ClientLineArchive ? 0 : row.Num();
    line.noEcr = qint32(row.Number(ClNoEcr));
    line.held = line.noEcr > noecr::HeldBand;
    line.noEcrText = ClientLineCellText(row, ClNoEcr);
    line.date = row.Date();
    line.jl = row.cells.at(ClJl);
    line.piece = row.cells.at(ClPiece);
    // The list already brings the pointing date, so pointageRead keeps its default of true and no
    // lookup follows.
    line.pointage = row.pointage;
    line.libelle = row.cells.at(ClLibelle);
    line.mt = GridRound(row.Number(ClMt));
    line.avance = int(row.Number(ClAvance));
    line.numCpt = qint32(row.Number(ClNumCpt));
    line.balance = GridRound(row.Number(ClSolde));
    const int currency = int(row.Number(ClDev));
    line.otherCurrency = currency == 1 || currency == 2;
    return line;
}

} // namespace

void ReadHistoryPointage(HistoryLine& line)
{
    if (line.pointageRead)
        return;
    line.pointage = GetDtPointage(line.piece, line.date);
    line.pointageRead = true;
}

QString HistoryLine::PieceText() const
{
    // A queried line needs ReadHistoryPointage first, otherwise its date is still empty and the
    // piece appears alone.
    if (pointage.isEmpty() || piece.size() >= 8)
        return piece;
    return piece + QStringLiteral("\u00A0-\u00A0") + pointage;
}

bool HistoryView::BalanceJ1Shown() const
{
    // Compared as displayed, so a difference below the shown decimals does not bring up a second
    // balance.
    return FormatMt(balance, AmountFormat()) != FormatMt(balanceJ1, AmountFormat());
}

QString HistoryView::BalanceJ1Tooltip() const
{
    if (advanceTotal == 0)
        return {};
    return balanceCaption + QStringLiteral(" = ") + FormatMt(balance, AmountFormat()) + QStringLiteral(" + Ecrit. avance : ")
           + FormatMt(advanceTotal, AmountFormat());
}

bool IsHistoryClientClass(const QString& classe)
{
    return IsClientClass(classe) && classe != cptclass::CdcClients && !IsRentFarmClass(classe);
}

HistoryView LoadHistory(qint32 num, const std::vector<TypedHistoryLine>& typed, bool descending, bool advanceMode,
                        const QDate& accountingDate, const HistoryClientList& clientList)
{
    HistoryView view;
    view.num = num;
    platform::db::Recordset cpt = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), 0, {num});
    if (!cpt.Eof()) {
        view.code = GetCptCode(cpt);
        view.balance = GridRound(RowNumber(cpt, "CREDIT") - RowNumber(cpt, "DEBIT"));
        view.journal = int(RowNumber(cpt, "TYPE")) == int(CptType::Journal);
        view.jl = RowText(cpt, "JL");
        view.clientAccount = IsHistoryClientClass(RowText(cpt, "CLASSE"));
    }
    cpt.Close();

    // In a reversed list the typed lines must be pushed before the posted ones, as nothing here
    // sorts the lines afterwards.
    if (descending)
        historyAddTyped(view, typed, descending, accountingDate);
    // The direction is repeated on each key because SQL applies DESC to one column only; the
    // reversed list then mirrors the other.
    const QString direction = descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    const QString order = QStringLiteral(" ORDER BY AVANCE") + direction + QStringLiteral(",NOECR") + direction
                          + QStringLiteral(",DATE") + direction + QStringLiteral(",NUM") + direction;
    const bool operations = IsZuqEdition() && !view.journal;
    view.entryList = view.clientAccount && !view.journal && !operations && bool(clientList);
    if (view.entryList) {
        const QString sql = QStringLiteral("SELECT * FROM ECR WHERE NUMCPT=?") + order;
        for (const ClientLine& row : ReadClientLines(clientList(sql, {num})))
            view.lines.push_back(historyListedLine(row));
    } else {
        platform::db::Recordset rs = view.journal
            ? MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUMJRL=?") + order, 0, {view.jl.toInt()})
            : operations
            ? MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE (NUMCPT=? OR (NUMJRL=? AND NOECR>0))") + order,
                                     0, {num, num})
            : MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUMCPT=?") + order, 0, {num});
        const bool euroSwitched = EuroSwitchedOver();
        for (; !rs.Eof(); rs.MoveNext()) {
            view.lines.push_back(historyPostedLine(rs, view.journal, euroSwitched));
            // The stored balances are read again because historyPostedLine kept only the account's
            // one, and the debit side needs the other.
            if (operations) {
                double journalBalance = 0, accountBalance = 0;
                SoldesLigneFromRow(rs, journalBalance, accountBalance, euroSwitched);
                historyOperationSide(view.lines.back(), rs, num, journalBalance);
            }
        }
        rs.Close();
    }
    if (!descending)
        historyAddTyped(view, typed, descending, accountingDate);

    // The caption is chosen before advance mode clears the held total it depends on. That mode
    // also makes both balances equal, so the next-day balance is no longer shown and its tooltip
    // is empty.
    view.balanceCaption = view.heldTotal != 0 ? QStringLiteral("Solde prévu") : QStringLiteral("Solde");
    if (advanceMode) {
        view.balance = view.balanceJ1;
        view.heldTotal = 0;
        view.advanceTotal = 0;
    }
    return view;
}

} // namespace kvb
