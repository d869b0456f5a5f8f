/*
 * Prints lease sheets into a single print job. PrintFichesBail collects the lease numbers, asks
 * the print dialog, then calls the source's sheet function for one lease after another with a
 * shared page counter. PrintFicheBail draws one such page: it follows the lease to a linked lot
 * and on to that lot's building, lets DrawLeaseBody fill the upper part and adds the other charges
 * and the notes below. Positions are text rows turned into page coordinates by RentPrintRowTop, so
 * the fixed rules have to agree with the rows the body uses. The job is dispatched only if the run
 * was not stopped.
 */
#include "rents/prints/leasesheet.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/text/strings/textclean.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "rents/prints/leasebody.h"
#include "rents/prints/rentprintrows.h"

#include <cmath>
#include <vector>

namespace kvb {

namespace {

using platform::db::Recordset;

constexpr qint32 leasesheetLeft = 10;
constexpr qint32 leasesheetRight = 725;

void leasesheetRule(int row)
{
    PrintJobLine(leasesheetLeft, RentPrintRowTop(row), leasesheetRight, RentPrintRowTop(row));
}

// Callers pass 0 for a lot or building they could not find, so they get a recordset to test with
// Eof rather than a special case.
Recordset leasesheetRow(const QString& sql, qint32 num)
{
    return MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, {num});
}

// The other charges, one a line, their total and the notes below.
void leasesheetChargesAndNotes(const Recordset& lease)
{
    const QString moneyFormat = QStringLiteral("## ### ### ##0.00");
    RentPrintFont(true);
    RentPrintText(10, 725, 32, QStringLiteral("DETAIL AUTRES CHARGES :"), PrintJobAlign::Left);
    RentPrintText(381, 725, 32, QStringLiteral("DEBUT "), PrintJobAlign::Left);
    RentPrintText(442, 725, 32, QStringLiteral("FIN"), PrintJobAlign::Left);
    RentPrintFont(false);
    int row = 32;
    double total = 0;
    // The entries are split at the carriage return and the line feed is removed afterwards, so
    // both CR and CR LF work as line ends.
    const QStringList lines = RowText(lease, "CHAUTREDET").split(u'\r');
    for (QString line : lines) {
        line.remove(u'\n');
        // An entry needs two tabs to reach its third field, the amount. Anything shorter is
        // skipped before row moves on, so it leaves no gap on the page.
        if (line.isEmpty() || line.count(u'\t') < 2)
            continue;
        const QStringList fields = line.split(u'\t');
        // The last two fields may be absent: "1", "Eau" and "30" separated by tabs pass the test
        // above and print with empty start and end columns.
        const auto field = [&](int i) { return i < fields.size() ? fields[i] : QString(); };
        const double amount = ParseMt(field(2));
        QString amountText = FormatNum(amount, moneyFormat) + u' ' + Settings().BookCurrency;
        // Each amount is rounded to cents before it is added, so the total agrees with the printed
        // lines: 10.004 twice prints as 10.00 and 10.00 and totals 20.00, where the raw sum 20.008
        // would show 20.01.
        total += std::round(amount * 100.0) / 100.0;
        ++row;
        RentPrintText(10, 40, row, field(0), PrintJobAlign::Left);
        RentPrintText(50, 280, row, field(1), PrintJobAlign::Left);
        RentPrintText(281, 371, row, SpacesToNbsp(amountText), PrintJobAlign::Right);
        RentPrintText(381, 441, row, field(3).left(10), PrintJobAlign::Left);
        RentPrintText(442, 692, row, field(4).left(10), PrintJobAlign::Left);
    }
    // row is still that of the last line printed. Without charges it is 32 and the total lands on
    // row 34; three charges end on row 35 and push it to 37.
    row = std::max(row + 2, 34);
    PrintJobLine(292, RentPrintRowTop(row), 392, RentPrintRowTop(row));
    RentPrintFont(true);
    RentPrintText(10, 310, row, QStringLiteral("TOTAL"), PrintJobAlign::Left);
    RentPrintFont(false);
    // The book currency's code, whatever currency the books are kept in.
    RentPrintText(260, 371, row, FormatNum(total, moneyFormat) + u' ' + Settings().BookCurrency, PrintJobAlign::Right);
    row += 2;
    leasesheetRule(row);
    ++row;
    RentPrintFont(true);
    RentPrintText(10, 110, row, QStringLiteral("Notes :"), PrintJobAlign::Left);
    RentPrintFont(false);
    QString wrapped;
    // The line break between the two memos makes the second start on a line of its own. The count
    // returned sizes the box below, at 14 units a line.
    const qint16 count =
        WrapPrintText(RowText(lease, "MEMO1") + QStringLiteral("          \r\n") + RowText(lease, "MEMO2"), wrapped, 705, true);
    if (count > 0)
        PrintJobText({10, RentPrintRowTop(row + 1), 725, RentPrintRowTop(row + 1) + 14 * count}, wrapped, PrintJobAlign::Left);
}

void leasesheetBody(const Recordset& lease, const Recordset& lot, const Recordset& building, qint32 num)
{
    DrawLeaseBody(lease, lot, building, num, LeaseBodyLayout{});
    PrintJobLine(368, RentPrintRowTop(0), 368, RentPrintRowTop(13));
    leasesheetRule(14);
    leasesheetRule(22);
    leasesheetRule(31);
    leasesheetChargesAndNotes(lease);
}

} // namespace

void PrintFicheBail(qint32 num, qint16& page)
{
    Recordset lease = leasesheetRow(QStringLiteral("SELECT * FROM BAIL WHERE NUM=?"), num);
    Recordset link = leasesheetRow(QStringLiteral("SELECT NUMLOT FROM BAIL_LOT WHERE NUMBAIL=?"), num);
    // Only the first linked lot is used, and the query sets no order among several.
    Recordset lot = leasesheetRow(QStringLiteral("SELECT * FROM LOT WHERE NUM=?"), link.Eof() ? 0 : qint32(RowNumber(link, "NUMLOT")));
    Recordset building =
        leasesheetRow(QStringLiteral("SELECT * FROM IMMEUBLE WHERE NUM=?"), lot.Eof() ? 0 : qint32(RowNumber(lot, "NUMIMM")));
    // The page is begun before the test and ended after it, so the two calls stay paired when a
    // record is missing.
    NewPrintPage();
    if (!lease.Eof() && !link.Eof() && !lot.Eof() && !building.Eof()) {
        ++page;
        PrintReportHeader(QStringLiteral("Fiche de bail"), QStringLiteral("N°") + RowText(lease, "NOBAIL"), page, true, 0);
        RentPrintFont(false);
        leasesheetBody(lease, lot, building, num);
    }
    EndPrintPage();
    // The list holds pointers so that the four recordsets themselves are closed.
    for (Recordset* rs : {&lease, &link, &lot, &building})
        rs->Close();
}

LeaseSheetSource RentLeaseSheets()
{
    // The filter carries no WHERE keyword, since PrintFichesBail puts it in front.
    return {QStringLiteral("BAIL"), QStringLiteral("TYPEDB=1"), &PrintFicheBail};
}

void PrintFichesBail(qint32 num, bool taxedOnly, const LeaseSheetSource& source)
{
    const QString title = num > 0 ? QStringLiteral("Fiche de bail") : QStringLiteral("Liste des fiches de bail");
    // The numbers are read completely and the recordset closed before the dialog and the sheets,
    // which run queries of their own. This also gives the progress window its total.
    std::vector<qint32> leases;
    {
        // The table name and filter go in as text, because SQL parameters stand for values only;
        // the lease number is bound. With a single lease, taxedOnly has no effect.
        const QString sql = num > 0 ? QStringLiteral("SELECT NUM FROM %1 WHERE NUM=?").arg(source.table)
                                    : QStringLiteral("SELECT NUM FROM %1 %2 ORDER BY NOBAIL")
                                          .arg(source.table, taxedOnly ? QStringLiteral("WHERE ") + source.taxFilter : QString());
        Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot,
                                              num > 0 ? QList<platform::Variant>{num} : QList<platform::Variant>{});
        for (; !rs.Eof(); rs.MoveNext())
            leases.push_back(qint32(RowNumber(rs, "NUM")));
        rs.Close();
    }
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return;
    ProgressWindow* progress = ShowRentPrintProgress(title);
    OpenPrintJob(title);
    qint16 page = 0;
    bool stopped = false;
    for (std::size_t i = 0; i < leases.size(); ++i) {
        if (!RentPrintProgressGoesOn(progress, int(i), int(leases.size()))) {
            stopped = true;
            break;
        }
        // page is passed by reference and carries the numbering from sheet to sheet.
        source.sheet(leases[i], page);
    }
    // Reached after a stop as well, so the opened job is closed either way.
    ClosePrintJob();
    if (progress)
        progress->Unload();
    if (!stopped)
        DispatchPrintJob(answer);
}

} // namespace kvb
