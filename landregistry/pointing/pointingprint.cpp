/*
 * Prints a pointing as a table placed row by row, where a single row counter gives each vertical
 * position and also tells whether a page is open. Each section walks the whole entry list and
 * prints the entries that belong to it. A page is begun only when an entry needs one, and the
 * account's totals go out once, just before the first section title. A print with no matching
 * entry therefore has no page and returns 0. LayOutPointingPrint writes into a job that is already
 * open; PrintPointing adds the dialog and the opening, closing and dispatch of that job.
 */
#include "landregistry/pointing/pointingprint.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "landregistry/invoices/invoicelist.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobrecord.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <algorithm>
#include <cmath>

namespace kvb {

namespace {

// The last row an entry may start on, its top at 96 + 14 * 60 = 936; row 61 moves to a new page.
constexpr int pointingprintLastRow = 60;
constexpr qint32 pointingprintRowHeight = 14;
// The width handed to the wrapping, 15 less than the label column's 404 - 166 = 238.
constexpr qint32 pointingprintLabelWidth = 223;

// Headings and values are aligned apart, so an amount column can centre its heading and still
// print its figures flush right.
struct PointingPrintColumn {
    qint32 left;
    qint32 right;
    const char* heading;
    qint32 headingAlignment;
    qint32 rowAlignment;
};

// Indexes pointingprintColumns, so both must keep the same order.
enum PointingPrintColumnIndex { ColEntry, ColDate, ColReference, ColLabel, ColBooked, ColStatement, ColRegul };

const PointingPrintColumn pointingprintColumns[] = {
    {10, 47, "ECR.", PrintJobAlign::Left, PrintJobAlign::Left},
    {50, 105, "DATE", PrintJobAlign::Centre, PrintJobAlign::Centre},
    {108, 163, "PIECE", PrintJobAlign::Left, PrintJobAlign::Left},
    {166, 404, "LIBELLE", PrintJobAlign::Left, PrintJobAlign::Left},
    {407, 492, "EN COMPTA", PrintJobAlign::Centre, PrintJobAlign::Right},
    {495, 580, "BORDEREAU", PrintJobAlign::Centre, PrintJobAlign::Right},
    {583, 718, "REGUL. A PASSER", PrintJobAlign::Centre, PrintJobAlign::Right},
};

// The totals block's amount columns: Débit, Crédit, Solde.
const std::pair<qint32, qint32> pointingprintTotalColumns[] = {{251, 336}, {339, 424}, {427, 512}};

qint32 pointingprintTop(int row)
{
    return 96 + pointingprintRowHeight * row;
}

QString pointingprintAmount(double amount)
{
    return FormatNum(amount, AmountFormat());
}

// An amount shown only from 0,01, as the amount format rounds it.
bool pointingprintShown(double amount)
{
    // The amount is formatted and parsed back so that the test sees the figure as printed, not the
    // raw double. The absolute value lets negative amounts count.
    return std::fabs(ParseMt(pointingprintAmount(amount))) >= 0.01;
}

QString pointingprintDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

class PointingPrinter {
public:
    explicit PointingPrinter(const PointingPrintData& data) : data_(data) {}

    // Both sections share the row counter, so section 2 continues on the page where section 1
    // stopped. A counter above 0 means a page is still open and has to be ended here.
    int run(int firstSection, int lastSection)
    {
        for (int section = firstSection; section <= lastSection; ++section)
            printSection(section);
        if (row_ > 0)
            EndPrintPage();
        return page_;
    }

private:
    static void font(bool bold = false, bool underline = false)
    {
        PrintJobFont(QStringLiteral("Arial"), 8, bold, underline, false);
    }

    static void text(qint32 left, qint32 right, int row, const QString& value, qint32 alignment, int rows = 1)
    {
        PrintJobText({left, pointingprintTop(row), right, pointingprintTop(row) + pointingprintRowHeight * rows}, value,
                     alignment);
    }

    static void cell(int column, int row, const QString& value, int rows = 1)
    {
        const PointingPrintColumn& c = pointingprintColumns[column];
        text(c.left, c.right, row, value, c.rowAlignment, rows);
    }

    // Two short rules above a totals row.
    static void totalRules(qint32 left, qint32 right, int row)
    {
        for (const qint32 above : {3, 5})
            PrintJobLine(left, pointingprintTop(row) - above, right, pointingprintTop(row) - above);
    }

    // Called before each entry to guarantee an open page. The heading takes row 0, with rules at
    // 94, 112 and 114, and entries start at row 2, whose top is 124.
    void beforeRow()
    {
        if (row_ > pointingprintLastRow) {
            EndPrintPage();
            // Zero means no page is open, so the test below goes on to begin the next one.
            row_ = 0;
        }
        if (row_ != 0)
            return;
        ++page_;
        NewPrintPage();
        PrintReportHeader(data_.title, data_.subtitle, qint16(page_), true, 0);
        font(true);
        for (const PointingPrintColumn& c : pointingprintColumns)
            text(c.left, c.right, 0, QString::fromUtf8(c.heading), c.headingAlignment);
        for (const qint32 y : {pointingprintTop(0) - 2, pointingprintTop(1) + 2, pointingprintTop(1) + 4})
            PrintJobLine(10, y, 735, y);
        // The heading set the font to bold; the rows that follow rely on the plain one.
        font();
        row_ = 2;
    }

    void totalsRow(int row, const QString& caption, const PointingTotalsRow& amounts, const char* marker)
    {
        text(10, 248, row, caption, PrintJobAlign::Left);
        const double values[] = {amounts.debit, amounts.credit, amounts.balance()};
        for (int i = 0; i < 3; ++i)
            text(pointingprintTotalColumns[i].first, pointingprintTotalColumns[i].second, row,
                 pointingprintAmount(values[i]), PrintJobAlign::Right);
        if (*marker != '\0')
            text(515, 600, row, QString::fromUtf8(marker), PrintJobAlign::Left);
    }

    // From row 2 the block fills rows 2, 4, 5, 6 and 8. It leaves the counter on its last printed
    // row, not after it, and sectionTitle's step of 2 then gives one empty row. The difference is
    // taken from the data and is not computed here.
    void totalsBlock()
    {
        const int r = row_;
        const PointingTotals& t = data_.totals;
        totalsRow(r, data_.captions[0], t.compta, "");
        totalsRow(r + 2, data_.captions[1], t.reel, "  (A)");
        totalsRow(r + 3, data_.captions[2], t.regul, "  (B)");
        totalsRow(r + 4, data_.captions[3], t.reste, "  (C)");
        text(327, 412, r + 6, QStringLiteral("Total (A - B + C)"), PrintJobAlign::Right);
        const auto& [left, right] = pointingprintTotalColumns[2];
        totalRules(left, right, r + 6);
        text(left, right, r + 6, pointingprintAmount(t.diff), PrintJobAlign::Right);
        row_ = r + 6;
    }

    void sectionTitle(int section)
    {
        if (!totalsPrinted_) {
            totalsBlock();
            totalsPrinted_ = true;
        }
        // At the top of a page the title stays on row 2; lower down it is set off from what
        // precedes. After the totals block, 8 becomes 10 for the title and 12 for the first entry.
        if (row_ > 2)
            row_ += 2;
        font(true, true);
        text(10, 248, row_, section == 1 ? QStringLiteral("ECRITURE(S) POINTEE(S)") : QStringLiteral("ECRITURE(S) NON-POINTEE(S)"),
             PrintJobAlign::Left);
        font();
        row_ += 2;
    }

    // Either amount is enough to make an entry pointed, so each entry falls in exactly one of the
    // two sections.
    static bool pointed(const PointingEntry& entry)
    {
        return pointingprintShown(entry.statement) || pointingprintShown(entry.regul);
    }

    void printSection(int section)
    {
        double booked = 0, statement = 0, regul = 0;
        bool titled = false;
        for (const PointingEntry& entry : data_.entries) {
            if (pointed(entry) != (section == 1))
                continue;
            // The page must be open before the title, since sectionTitle writes straight away and
            // moves the counter on from where this leaves it.
            beforeRow();
            if (!titled) {
                sectionTitle(section);
                titled = true;
            }
            QString wrapped;
            // At least one row, so that an entry with an empty label still moves the counter on.
            const int lines = std::max<int>(1, WrapPrintText(entry.label, wrapped, pointingprintLabelWidth, false));
            // Keeps the last six digits with leading zeros: 123 becomes 1000123 and prints
            // "000123", while 1234567 prints "234567".
            cell(ColEntry, row_, QString::number(entry.noEcr % 1000000 + 1000000).right(6));
            cell(ColDate, row_, pointingprintDate(entry.date));
            cell(ColReference, row_, entry.piece);
            cell(ColLabel, row_, wrapped, lines);
            cell(ColBooked, row_, pointingprintAmount(entry.amount));
            booked += entry.amount;
            // An amount that would print as zero leaves its cell blank and stays out of the column
            // total.
            if (section == 1 && pointingprintShown(entry.statement)) {
                cell(ColStatement, row_, pointingprintAmount(entry.statement));
                statement += entry.statement;
            }
            if (section == 1 && pointingprintShown(entry.regul)) {
                cell(ColRegul, row_, pointingprintAmount(entry.regul));
                regul += entry.regul;
            }
            row_ += lines;
        }
        const PointingTotalsRow& left = data_.totals.reste;
        // A section without entries gets no totals row, nor does section 2 when the remaining
        // debit and credit both print as zero.
        if (!titled || row_ <= 2 || (section == 2 && !pointingprintShown(left.debit) && !pointingprintShown(left.credit)))
            return;
        // One empty row between the entries and their totals.
        row_ += 1;
        cell(ColBooked, row_, pointingprintAmount(booked));
        if (section == 1) {
            cell(ColStatement, row_, pointingprintAmount(statement));
            cell(ColRegul, row_, pointingprintAmount(regul));
            totalRules(pointingprintColumns[ColLabel].right, pointingprintColumns[ColRegul].right, row_);
        }
        row_ += 1;
    }

    // Held by reference, so the data must outlive the printer.
    const PointingPrintData& data_;
    int page_ = 0;
    // The next row to print, or 0 while no page is open.
    int row_ = 0;
    bool totalsPrinted_ = false;
};

} // namespace

QString PointingPrintSubtitle(const QString& realCaption, const QString& dateLimit)
{
    // A caption ending that does not parse as a date is printed as it stands, whereas an invalid
    // limit is left out altogether.
    const QString statementText = realCaption.right(10);
    const QDate statement = InvoiceDate(statementText);
    QString subtitle =
        QStringLiteral("Bordereau : ") + (statement.isValid() ? pointingprintDate(statement) : statementText);
    const QDate limit = InvoiceDate(dateLimit);
    if (limit.isValid())
        subtitle += QStringLiteral(" - Limite chronologique : ") + pointingprintDate(limit);
    return subtitle;
}

int LayOutPointingPrint(const PointingPrintData& data, int firstSection, int lastSection)
{
    return PointingPrinter(data).run(firstSection, lastSection);
}

// The dialog comes before the job is opened, so cancelling leaves no job behind. The job is closed
// before it is dispatched, and true says only that the dialog was accepted.
bool PrintPointing(const PointingPrintData& data, int firstSection, int lastSection)
{
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(data.title, answer))
        return false;
    OpenPrintJob(data.title);
    LayOutPointingPrint(data, firstSection, lastSection);
    ClosePrintJob();
    DispatchPrintJob(answer);
    return true;
}

} // namespace kvb
