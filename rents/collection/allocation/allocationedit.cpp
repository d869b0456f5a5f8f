/*
 * Checks the text typed in a cell of the allocation grid and writes it into the line when it is
 * accepted. The entry point first asks whether the cell is editable, then hands the text to the
 * check of its column. Refused text leaves the cell's old value in place, with a message or
 * silently. Amount edits also rebuild the label's prefix, because it depends on the amounts;
 * totals and "Solde" are left to the caller.
 */
#include "rents/collection/allocation/allocationedit.h"

#include "core/amounts/amounts.h"
#include "core/leases/duecodes.h"
#include "core/records/feenotes/feeformula.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "rents/data/rentdates.h"
#include "rents/lease/leasecalllines.h"

#include <QRegularExpression>

namespace kvb::rents {

namespace {

// The amount columns: "*", the formula of "Appel", the line's ceiling on "Ce reçu".
CellCheck allocationeditAmount(AllocationLine& line, int col, QString text, const CellEditHost& host)
{
    const double appel = CellAmount(line.appel);
    const double deja = CellAmount(line.dejaRecu);
    if (col == int(AllocationColumn::Appel)) {
        const double value = EvalTaxeFormula(text, nullptr, host.accountingDate);
        // A result below one hundredth leaves the typed text as it is, for the amount check below
        // to judge.
        if (std::abs(value) >= 0.01)
            text = FormatNum(value, AmountFormat());
    }
    const double remaining = RoundAmount(appel - deja);
    if (text.trimmed() == QLatin1String("*")) {
        // The line's present share is already deducted from the unallocated sum, so it is added
        // back. With 500 called, 200 received before, 100 in this cell and 50 unallocated, 300
        // remains due but 150 is available, so "*" gives 150.
        const double available = host.unallocated + CellAmount(line.ceRecu);
        text = FormatNum(available >= remaining ? remaining : RoundAmount(available), AmountFormat());
    }
    const double amount = RoundAmount(ParseMt(text));
    CellCheck check;
    // With 500 called and 200 already received, 300 passes and 301 is refused. The ceiling applies
    // neither to a line whose called amount is zero or negative nor to the "Appel" column.
    if (col == int(AllocationColumn::CeRecu) && appel >= 0.01 && std::abs(amount) >= 0.01 && amount + deja - appel >= 0.01) {
        check = {false, QStringLiteral("Le montant imputable dans cette ligne ne peut pas dépasser ")
                            + FormatNum(remaining, AmountFormat()) + QLatin1Char('.')};
    } else if (AcceptCallAmount(text)) {
        (col == int(AllocationColumn::CeRecu) ? line.ceRecu : line.appel) = text;
    } else {
        check = {false, {}};
    }
    return check;
}

CellCheck allocationeditCode(const AllocationGrid& grid, AllocationLine& line, QString text, const CellEditHost& host)
{
    text = text.trimmed();
    bool valid = false;
    if (grid.farm) {
        valid = IsFarmDueCode(text);
    } else {
        if (text == QLatin1String("*")) {
            // Giving up the choice returns blank text, which is then refused like an invalid code.
            text = host.askNature ? host.askNature(line.leaseKey.toInt()) : QString();
        } else if (text.endsWith(QLatin1Char('*'))) {
            QString current;
            QString next;
            LeasePeriodMonths(line.leaseKey.toInt(), current, next);
            // The months come from the lease now on the line, so the lease has to be set before
            // the code is completed.
            text = CompleteCallMonth(text, current, next);
        }
        valid = !text.isEmpty() && MatchCodeDU(text, QStringLiteral("DUALL"));
    }
    if (!valid)
        return {false, QStringLiteral("Ce code n'est pas valide !")};
    line.code = text.trimmed();
    return {};
}

CellCheck allocationeditLease(AllocationLine& line, const QString& text, const CellEditHost& host)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return {false, {}};
    // "00000" detaches the line from any lease: key "0" is the one account lines carry.
    if (typed == QLatin1String("00000")) {
        line.bail = typed;
        line.leaseKey = QStringLiteral("0");
        return {};
    }
    bool number = false;
    const qint64 wanted = typed.toLongLong(&number);
    for (const TenantLease& lease : host.leases) {
        bool ok = false;
        // Numbers are compared by value, so "123" finds lease "00123" and the line takes the
        // lease's own spelling. A lease number that cannot be read converts to 0; testing ok keeps
        // it from matching a typed 0.
        if (number && lease.noBail.trimmed().toLongLong(&ok) == wanted && ok) {
            line.bail = lease.noBail;
            line.leaseKey = QString::number(lease.key);
            return {};
        }
    }
    return {false, QStringLiteral("Ce numéro de bail ne correspond pas à ce locataire ou n'existe pas !")};
}

} // namespace

bool AllocationCellEditable(const AllocationLine& line, int col)
{
    switch (AllocationColumn(col)) {
    case AllocationColumn::Bail:
        return line.origine == QLatin1String("3");
    case AllocationColumn::Code:
        return line.dejaRecu.isEmpty();
    case AllocationColumn::Lib:
    case AllocationColumn::CeRecu:
    case AllocationColumn::Appel:
        return true;
    }
    return false;
}

int AllocationCellLength(int col)
{
    static constexpr int lengths[] = {5, 9, 40, 10, 10};
    return col >= 0 && col < 5 ? lengths[col] : 0;
}

bool IsFarmDueCode(const QString& code)
{
    // "F03/2004" passes; "F13/2004" fails on the month and "F03/1998" on the year tested below.
    static const QRegularExpression farm(QStringLiteral("^(F|TVA|DB|T|H|A)(0[1-9]|1[0-2])/(\\d{4})$"));
    const QRegularExpressionMatch match = farm.match(code.trimmed());
    return match.hasMatch() && match.captured(3).toInt() >= 1999;
}

void LeasePeriodMonths(qint32 leaseKey, QString& current, QString& next)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT DTAPPEL,DTNEXTAPPEL FROM BAIL WHERE NUM=?"),
                                                        platform::db::dbOpenSnapshot, {leaseKey});
    // A missing lease gives two blank dates, and the month calculation still runs on them.
    const QString callDate = rs.Eof() ? QString() : RentDateText(RentDateOf(rs.Value("DTAPPEL")));
    const QString nextCallDate = rs.Eof() ? QString() : RentDateText(RentDateOf(rs.Value("DTNEXTAPPEL")));
    rs.Close();
    CallPeriodMonths(leaseKey, callDate, nextCallDate, current, next);
}

CellCheck CheckAllocationCell(AllocationGrid& grid, std::size_t row, int col, QString text, const CellEditHost& host)
{
    // A row past the end or a closed cell answers ok without writing anything, so ok alone does
    // not prove that the text was stored.
    if (row >= grid.lines.size() || !AllocationCellEditable(grid.lines[row], col))
        return {};
    AllocationLine& line = grid.lines[row];
    switch (AllocationColumn(col)) {
    case AllocationColumn::Lib:
        if (text.trimmed().isEmpty())
            return {false, QStringLiteral("Le libellé est obligatoire !")};
        line.lib = text.trimmed();
        return {};
    case AllocationColumn::CeRecu:
    case AllocationColumn::Appel: {
        const CellCheck check = allocationeditAmount(line, col, text, host);
        // Runs after the amount is written, so the prefix follows the new figures: raising "Appel"
        // from 100 to 150 on a line receiving 100 turns it into an "Acompte". After a refusal it
        // works from the unchanged amounts.
        line.lib = LFAjoutPrefixe(line.lib, CellAmount(line.ceRecu), CellAmount(line.appel), CellAmount(line.dejaRecu),
                                  grid.prefix);
        return check;
    }
    case AllocationColumn::Code:
        return allocationeditCode(grid, line, text, host);
    case AllocationColumn::Bail:
        return allocationeditLease(line, text, host);
    }
    return {};
}

} // namespace kvb::rents
