/*
 * Builds the lines of the listing and prints them, in two separate calls. FarmInvoiceListingLines
 * turns the period into a "YYYYMM" key, loads the amounts, calls, payments and account names into
 * one FarmListingData, then walks the leases in the order of the sorted party and keeps those
 * FarmLeaseDue accepts. The amounts come from the stored invoice rows and nothing is computed
 * again or written. PrintFarmInvoiceListing only lays out the lines it is handed, so the caller
 * must give it the sort used to build them for the headings to match.
 */
#include "farm/invoicing/farminvoicelisting.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "farm/invoicing/farminvoicingrun.h"
#include "farm/letters/farmlettertext.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobrecord.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

#include <QHash>
#include <QStringList>
#include <cmath>

namespace kvb::farm {

namespace {

using platform::db::Recordset;

const QString farmlistingTitle = QStringLiteral("Listing de facturation");

// What the listing reads of the whole file at once: the period's invoices, the earlier calls, the
// payments on them and the account names, rather than a few queries per lease.
struct FarmListingData {
    // Amounts of one lease, summed by code. total takes in the rows of every code, so it can
    // differ from rent + taxes + fees.
    struct Invoice {
        double rent = 0;
        double taxes = 0;
        double fees = 0;
        double total = 0;
    };
    // Payments on one call, kept apart by the DEV of the entry: other sums DEV 1, book the rest.
    // They stay separate because FarmReceived takes the two sums.
    struct Paid {
        double other = 0;
        double book = 0;
    };
    QHash<qint32, Invoice> invoices;
    QHash<qint32, QList<QPair<qint32, double>>> earlierCalls; // lease: (call NUM, MT) by period
    // The tenant is part of the key because entries of other accounts may carry the same call
    // number; only those on the tenant's account reduce the debt.
    QHash<QPair<qint32, qint32>, Paid> paid;                  // (tenant, call)
    QHash<qint32, QString> accounts;                          // NCPT and LIB

    // key is "YYYYMM". With the year first, the text comparison PERIODE<? follows time: "202312"
    // comes before "202401".
    explicit FarmListingData(const QString& key)
    {
        Recordset lines = MainDb().OpenRecordset(
            QStringLiteral("SELECT NUMBAIL, CODE, SUM(MT) AS [TOT] FROM FACTFERM WHERE PERIODE=? GROUP BY NUMBAIL, CODE"),
            platform::db::dbOpenSnapshot, {key});
        for (; !lines.Eof(); lines.MoveNext()) {
            // A lease has one row per code; operator[] creates a zeroed Invoice at the first and
            // the next ones add to it.
            Invoice& invoice = invoices[qint32(RowNumber(lines, "NUMBAIL"))];
            const QString code = RowText(lines, "CODE");
            const double mt = RowNumber(lines, "TOT");
            if (code == QLatin1String("F") || code == QLatin1String("DB") || code == QLatin1String("TVA"))
                invoice.rent += mt;
            else if (code == QLatin1String("T"))
                invoice.taxes += mt;
            else if (code == QLatin1String("H"))
                invoice.fees += mt;
            // Outside the tests on the code, so that a row with a code no column shows still
            // counts in the total.
            invoice.total += mt;
        }
        lines.Close();
        Recordset calls = MainDb().OpenRecordset(
            QStringLiteral("SELECT NUMBAIL, NUM, MT FROM APPELSFERM WHERE PERIODE<? ORDER BY NUMBAIL, PERIODE, NUM"),
            platform::db::dbOpenSnapshot, {key});
        for (; !calls.Eof(); calls.MoveNext())
            earlierCalls[qint32(RowNumber(calls, "NUMBAIL"))].append({qint32(RowNumber(calls, "NUM")), RowNumber(calls, "MT")});
        calls.Close();
        Recordset payments = MainDb().OpenRecordset(
            QStringLiteral("SELECT NUMCPT, NUMLF, DEV, SUM(MT) AS [TOT] FROM ECR WHERE NUMLF IN (SELECT NUM FROM APPELSFERM WHERE "
                           "PERIODE<?) GROUP BY NUMCPT, NUMLF, DEV"),
            platform::db::dbOpenSnapshot, {key});
        for (; !payments.Eof(); payments.MoveNext()) {
            // The query groups by DEV too, so one tenant and call can come back in several rows;
            // they meet here under one key.
            Paid& sums = paid[{qint32(RowNumber(payments, "NUMCPT")), qint32(RowNumber(payments, "NUMLF"))}];
            (RowNumber(payments, "DEV") == 1 ? sums.other : sums.book) += RowNumber(payments, "TOT");
        }
        payments.Close();
        // Only accounts that are tenant or owner of some lease are loaded, which covers both
        // sorts.
        Recordset cpt = MainDb().OpenRecordset(QStringLiteral("SELECT NUM, NCPT, LIB FROM CPT WHERE NUM IN (SELECT NUMLOC FROM BAILFERM) "
                                                              "OR NUM IN (SELECT NUMPROP FROM BAILFERM)"),
                                               platform::db::dbOpenSnapshot);
        for (; !cpt.Eof(); cpt.MoveNext())
            accounts.insert(qint32(RowNumber(cpt, "NUM")), RowText(cpt, "NCPT") + QStringLiteral(" ") + RowText(cpt, "LIB"));
        cpt.Close();
    }
};

// The amounts of the lease's invoice of the period, and what the tenant still owes on earlier calls.
void farmlistingAmounts(FarmListingLine& line, qint32 lease, qint32 tenant, const FarmListingData& data)
{
    // A due lease without stored rows gets a zeroed Invoice: it keeps its line, with amounts of 0.
    const FarmListingData::Invoice invoice = data.invoices.value(lease);
    line.rent = invoice.rent;
    line.taxes = invoice.taxes;
    line.fees = invoice.fees;
    line.total = invoice.total;
    // Earlier debts are added only to a lease invoiced in the period: with a total under one cent
    // the unpaid column stays 0 whatever the tenant owes. A non-zero preference 113 leaves them
    // out for all leases.
    if (std::abs(line.total) < 0.01 || platform::Val(ReadPref(Pref(113))) != 0)
        return;
    for (const auto& [call, mt] : data.earlierCalls.value(lease)) {
        const FarmListingData::Paid sums = data.paid.value({tenant, call});
        // A call of 500.00 with 450.00 received leaves 50.00, added to both unpaid and total. An
        // overpaid call gives a negative remainder, which lowers both.
        const double remaining = FarmRounded(mt - FarmReceived(sums.other, sums.book));
        if (std::abs(remaining) >= 0.01) {
            line.unpaid += remaining;
            line.total += remaining;
        }
    }
}

struct FarmListingColumn {
    qint32 left;
    qint32 width;
    qint32 align;
};

// One entry per cell of a row, in the order of the headings, with 3 units between columns: the
// first ends at 10 + 200 = 210 and the second starts at 213. A row must not have more cells than
// this table has entries, since farmlistingRow does not check.
const FarmListingColumn farmlistingColumns[] = {{10, 200, PrintJobAlign::Left},  {213, 183, PrintJobAlign::Left},
                                                {399, 53, PrintJobAlign::Centre}, {455, 53, PrintJobAlign::Right},
                                                {511, 53, PrintJobAlign::Right}, {567, 53, PrintJobAlign::Right},
                                                {623, 53, PrintJobAlign::Right}, {679, 73, PrintJobAlign::Right}};

void farmlistingRow(int counter, const QStringList& cells)
{
    // Rows are 14 high and start at 96: row 0 is at 96, row 2 at 124 and row 50 at 796.
    const qint32 top = 10 + 86 + 14 * counter;
    for (int c = 0; c < cells.size(); ++c) {
        const FarmListingColumn& column = farmlistingColumns[c];
        PrintJobText({column.left, top, column.left + column.width, top + 14}, cells[c], column.align);
    }
}

QString farmlistingAmount(double amount)
{
    return FormatNum(amount, AmountFormat());
}

} // namespace

QList<FarmListingLine> FarmInvoiceListingLines(const QString& period, FarmListingSort sort, FarmListingFilter filter,
                                               const std::function<bool(qint64, qint64)>& progress)
{
    const bool byDay = platform::Val(ReadPref(Pref(181))) == 1;
    // "15/03/2024" by day and "03/2024" by period both give "202403". Invoices are therefore
    // looked up by month even when invoicing by day.
    const QString key = period.right(4) + (byDay ? period.mid(3, 2) : period.left(2));
    const QString condition = filter == FarmListingFilter::Collected      ? QStringLiteral(" AND NINI=1")
                              : filter == FarmListingFilter::NotCollected ? QStringLiteral(" AND NINI=0")
                                                                          : QString();
    // CPT is joined on the party the listing is sorted by, so equal names follow one another and
    // the repeated ones can be blanked below.
    Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT BAILFERM.*, CPT.NCPT AS PARTYNCPT, CPT.LIB AS PARTYLIB, "
                                                         "CPT.CLASSE AS PARTYCLASSE FROM BAILFERM,CPT WHERE ")
                                              + (sort == FarmListingSort::Tenant ? QStringLiteral("NUMLOC") : QStringLiteral("NUMPROP"))
                                              + QStringLiteral("=CPT.NUM") + condition + QStringLiteral(" ORDER BY CPT.LIB,NOBAIL"),
                                          platform::db::dbOpenSnapshot);
    qint64 total = 0;
    // As in DAO, RecordCount is only complete once the last row has been reached. MoveLast needs a
    // row, hence the Eof test.
    if (!rs.Eof()) {
        rs.MoveLast();
        total = rs.RecordCount();
        rs.MoveFirst();
    }
    const FarmListingData data(key);
    QList<FarmListingLine> lines;
    QString previous;
    for (qint64 done = 0; !rs.Eof(); rs.MoveNext(), ++done) {
        // done counts the leases examined, due or not, to match total. Stopping keeps the lines
        // already built and returns them.
        if (progress && !progress(done, total))
            break;
        if (!FarmLeaseDue(rs, period, byDay))
            continue;
        FarmListingLine line;
        const QString party = RowText(rs, "PARTYNCPT") + QStringLiteral(" ") + RowText(rs, "PARTYLIB");
        // The class is part of the identity, so two accounts with the same number and name in
        // different classes are both printed. previous changes only on listed leases, so a lease
        // that is not due never hides or repeats a name.
        const QString identity = RowText(rs, "PARTYCLASSE") + QStringLiteral("|") + party;
        line.party = identity == previous ? QString() : party;
        previous = identity;
        line.other = data.accounts.value(qint32(RowNumber(rs, sort == FarmListingSort::Tenant ? "NUMPROP" : "NUMLOC")));
        line.noBail = RowText(rs, "NOBAIL");
        line.collected = RowNumber(rs, "NINI") != 0;
        // The tenant is passed in both sorts, because the payments are keyed by the tenant's
        // account.
        farmlistingAmounts(line, qint32(RowNumber(rs, "NUM")), qint32(RowNumber(rs, "NUMLOC")), data);
        lines.append(line);
    }
    rs.Close();
    return lines;
}

QString FarmInvoiceListingSubtitle(const QString& period, FarmListingSort sort, FarmListingFilter filter)
{
    QString subtitle = QStringLiteral("Echéance ") + period
                       + (sort == FarmListingSort::Tenant ? QStringLiteral(" - Par locataire") : QStringLiteral(" - Par propriétaire"));
    if (filter == FarmListingFilter::Collected)
        subtitle += QStringLiteral(" - Baux 'encaissés'");
    else if (filter == FarmListingFilter::NotCollected)
        subtitle += QStringLiteral(" - Baux 'sans encaissement ni relance'");
    return subtitle;
}

void PrintFarmInvoiceListing(const QString& subtitle, FarmListingSort sort, const QList<FarmListingLine>& lines)
{
    const QString tenants = QStringLiteral("LOCATAIRE - 4113");
    const QString owners = QStringLiteral("PROPRIETAIRE - 4114");
    const QStringList headings = {sort == FarmListingSort::Tenant ? tenants : owners,
                                  sort == FarmListingSort::Tenant ? owners : tenants,
                                  QStringLiteral("BAIL"),
                                  QStringLiteral("LOYER"),
                                  QStringLiteral("TAXES"),
                                  QStringLiteral("HON."),
                                  QStringLiteral("IMPAYE"),
                                  QStringLiteral("TOTAL")};
    OpenPrintJob(farmlistingTitle);
    qint16 page = 0;
    int counter = 0;
    for (const FarmListingLine& line : lines) {
        // Data rows run from 2 to 50, which makes 49 lines; at 51 the page ends and 0 asks for a
        // new one.
        if (counter > 50) {
            EndPrintPage();
            counter = 0;
        }
        // The page is opened by the first line that needs it, so an empty list prints no page and
        // a full last page is not followed by a blank one.
        if (counter == 0) {
            NewPrintPage();
            PrintReportHeader(farmlistingTitle, subtitle, ++page, true, 0);
            PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
            farmlistingRow(0, headings);
            const qint32 top = 10 + 86;
            PrintJobLine(10, top - 2, 735, top - 2);
            PrintJobLine(10, top + 16, 735, top + 16);
            PrintJobLine(10, top + 18, 735, top + 18);
            PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
            // Rows 0 and 1 are taken by the headings and the rules at 110, 112 and 114; the data
            // starts at 124.
            counter = 2;
        }
        const QString total = farmlistingAmount(line.total);
        farmlistingRow(counter, {line.party, line.other, line.noBail, farmlistingAmount(line.rent), farmlistingAmount(line.taxes),
                                 farmlistingAmount(line.fees), farmlistingAmount(line.unpaid),
                                 line.collected ? total : QStringLiteral("(") + total + QStringLiteral(")")});
        ++counter;
    }
    // counter is 0 here only when no line was printed, and then no page is open to end.
    if (counter > 0)
        EndPrintPage();
    ClosePrintJob();
}

} // namespace kvb::farm
