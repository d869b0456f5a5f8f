/*
 * Draws the fee list as a paged table in one of two column layouts, chosen by the capping flag.
 * PrintFeeList builds a FeeListPrinter inside the RunDialogPrint callback; its run() walks the
 * rows, opens and closes the pages and hands each row to noteRow or cappingRow. Both add to the
 * same running totals, which the page breaks print as a subtotal and then as a carried-forward
 * line. Positions are counted in text lines, two to a row, and feelistTop turns them into page
 * units.
 */
#include "fees/print/lists/feelistprint.h"

#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "fees/print/dialogprintrun.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

#include <array>
#include <vector>

namespace kvb {

namespace {

// One cell of the amount columns or of the totals label: its left and right.
struct FeeListColumn {
    qint32 left;
    qint32 right;
};

// The number of amount columns also sets the size of the printer's totals, so a layout must have
// as many columns as its row method fills: five for the notes, four for the capping.
struct FeeListLayout {
    std::vector<FeeListColumn> amounts;
    FeeListColumn label;
};

const FeeListLayout feelistNotesLayout{{{345, 420}, {423, 498}, {501, 576}, {579, 654}, {657, 732}}, {198, 348}};
const FeeListLayout feelistCappingLayout{{{448, 518}, {521, 591}, {594, 664}, {667, 737}}, {301, 451}};

qint32 feelistTop(int line)
{
    return 96 + 14 * line;
}

void feelistText(qint32 left, qint32 right, int line, const QString& text, qint32 align)
{
    PrintJobText({left, feelistTop(line), right, feelistTop(line) + 14}, text, align);
}

void feelistFont(bool bold)
{
    PrintJobFont(QStringLiteral("Arial"), 8, bold, false, false);
}

// With blankZero a zero amount is left to print as blank, which the capping rows ask for; the
// totals and the note rows pass false.
QString feelistAmount(double value, bool blankZero)
{
    return FormatNum(value, AmountFormat(), blankZero);
}

// The totals line: S/TOTAUX, TOTAUX (with their double rule) or REPORTS.
void feelistTotals(const FeeListLayout& layout, const std::vector<double>& totals, int line, const QString& label,
                   bool ruled)
{
    // The two rules lie just above the text and span the amount columns only. The carried-forward
    // line passes false and goes without them.
    if (ruled) {
        const qint32 top = feelistTop(line);
        for (const qint32 y : {top - 1, top - 3})
            PrintJobLine(layout.amounts.front().left, y, layout.amounts.back().right, y);
    }
    for (std::size_t i = 0; i < totals.size(); ++i)
        feelistText(layout.amounts[i].left, layout.amounts[i].right, line, feelistAmount(totals[i], false),
                    PrintJobAlign::Right);
    feelistText(layout.label.left, layout.label.right, line, label, PrintJobAlign::Left);
}

void feelistHeadings(bool capping)
{
    feelistText(10, 55, 0, QStringLiteral("N°Taxe"), PrintJobAlign::Left);
    feelistText(58, 68, 0, QString(), PrintJobAlign::Left);
    feelistText(71, 126, 0, QStringLiteral("Date acte"), PrintJobAlign::Left);
    feelistText(129, 372, 0, QStringLiteral("Client/Objet/Desc."), PrintJobAlign::Left);
    if (capping) {
        feelistText(350, 450, 0, QStringLiteral("Tarif / Ass."), PrintJobAlign::Right);
        const struct {
            qint32 left, right;
            const char* caption;
        } cells[] = {{453, 523, "7062"}, {526, 596, "70611"}, {599, 669, "70612"}, {672, 742, "Total"}};
        for (const auto& cell : cells)
            feelistText(cell.left, cell.right, 0, QString::fromLatin1(cell.caption), PrintJobAlign::Centre);
    } else {
        const struct {
            qint32 left, right;
            const char* caption;
        } cells[] = {{375, 450, "Trésor"}, {453, 528, "Emol."}, {531, 606, "Débours 4"}, {609, 684, "TVA"}, {687, 762, "Total"}};
        // These captions hold accented letters and need the UTF-8 conversion; the account numbers
        // above are plain ASCII.
        for (const auto& cell : cells)
            feelistText(cell.left, cell.right, 0, QString::fromUtf8(cell.caption), PrintJobAlign::Centre);
    }
    // The heading text occupies 96 to 110, so the first rule runs above it and the other two form
    // a double rule below it.
    for (const qint32 y : {94, 112, 114})
        PrintJobLine(10, y, 735, y);
}

// The row's first line common to both prints: number, finished mark, deed date and client.
void feelistRowStart(const FeeListRow& row, int line)
{
    feelistText(10, 55, line, row.ntaxe, PrintJobAlign::Left);
    feelistText(58, 68, line, row.finished ? QStringLiteral("T") : QString(), PrintJobAlign::Left);
    feelistText(71, 126, line, row.date.isValid() ? row.date.toString(QStringLiteral("dd.MM.yyyy")) : row.dateText,
                PrintJobAlign::Left);
    feelistText(129, 372, line, FeeListClientText(row), PrintJobAlign::Left);
    // The second line is cut at 36 characters and its cell ends at 342, because in both prints the
    // amounts on that line start at 345.
    feelistText(129, 342, line + 1, (row.objet + u'/' + row.desc).left(36), PrintJobAlign::Left);
}

// Serves a single run: the page, line and row counters and the totals start at zero and are not
// reset. It keeps a reference to the texts, which must outlive it.
class FeeListPrinter {
public:
    FeeListPrinter(const FeeListPrintTexts& texts, bool capping)
        : texts_(texts)
        , capping_(capping)
        , layout_(capping ? feelistCappingLayout : feelistNotesLayout)
        , totals_(layout_.amounts.size(), 0.0)
    {
        // The sums of all notes are read at once, so that noteRow looks them up without a query
        // per row. The capping rows bring their own amounts and need none.
        if (!capping)
            sums_ = ReadFeeListSums();
    }

    // False when stopped.
    bool run(const QList<FeeListRow>& rows)
    {
        ProgressWindow* progress = InstalledProgressWindow();
        if (progress) {
            progress->ShowCancellable(texts_.title);
            progress->SetText(QStringLiteral("Préparation des données..."));
        }
        bool stopped = false;
        for (const FeeListRow& row : rows) {
            // The stop is tested before anything of the row is drawn, so a row is either complete
            // or absent.
            if (progress && progress->StopRequested()) {
                stopped = true;
                break;
            }
            if (line_ > 60) {
                feelistTotals(layout_, totals_, line_ + 1, QStringLiteral("S/TOTAUX - ") + QString::number(printed_) + texts_.suffix,
                              true);
                EndPrintPage();
                // Zero means that no page is open; the next test then starts one.
                line_ = 0;
            }
            if (line_ == 0)
                pageTop();
            // The division is sound because the loop body runs only when there are rows.
            if (progress) {
                progress->SetText((capping_ ? QStringLiteral("Préparation des données... ") : QStringLiteral("Préparation des données..."))
                                  + platform::Format(double(printed_) / double(rows.size()),
                                                     capping_ ? QStringLiteral("##0.00 %") : QStringLiteral("###.00 %"))
                                  + QStringLiteral(" - Page") + QString::number(page_));
                DoEventsGuarded();
            }
            capping_ ? cappingRow(row) : noteRow(row);
            ++printed_;
            line_ += 2;
        }
        // This runs after a stop as well, so an open page is closed before the job is; the caller
        // then discards the job because of the false result. When no row was drawn there is no
        // page to end.
        if (line_ > 0) {
            feelistTotals(layout_, totals_, line_ + 1, QStringLiteral("TOTAUX - ") + QString::number(printed_) + texts_.suffix,
                          true);
            EndPrintPage();
        }
        return !stopped;
    }

private:
    void pageTop()
    {
        NewPrintPage();
        ++page_;
        PrintReportHeader(texts_.title, texts_.subtitle, qint16(page_), true, 0);
        feelistFont(true);
        feelistHeadings(capping_);
        feelistFont(false);
        line_ = 2;
        if (page_ > 1) {
            feelistTotals(layout_, totals_, 2, QStringLiteral("REPORTS"), false);
            line_ = 4;
        }
    }

    void noteRow(const FeeListRow& row)
    {
        feelistRowStart(row, line_);
        // A note without an entry yields zero sums, and its whole total then appears as
        // disbursements.
        const FeeListSums sums = sums_.value(row.num);
        // The disbursements are what remains of the note's total: 1000 with 300 treasury, 400
        // emoluments and 80 VAT leaves 220. Lines whose root ReadFeeListSums does not recognise
        // end up here.
        const double amounts[] = {sums.treasury, sums.emoluments, row.total - sums.treasury - sums.emoluments - sums.vat,
                                  sums.vat, row.total};
        for (std::size_t i = 0; i < 5; ++i) {
            // The amount cells stand 30 units left of their headings.
            feelistText(layout_.amounts[i].left, layout_.amounts[i].right, line_ + 1, feelistAmount(amounts[i], false),
                        PrintJobAlign::Right);
            totals_[i] += amounts[i];
        }
    }

    void cappingRow(const FeeListRow& row)
    {
        feelistRowStart(row, line_);
        QString tariff = row.tariff;
        // A prorata of 0.5 adds 50 percent after the tariff code; 0 and 1 add nothing.
        if (row.prorata > 0 && row.prorata < 1)
            tariff += QStringLiteral(" (") + platform::Format(row.prorata * 100, QStringLiteral("##0.00")) + QStringLiteral("%)");
        feelistText(345, 445, line_, tariff, PrintJobAlign::Right);
        feelistText(345, 445, line_ + 1, feelistAmount(row.base, false), PrintJobAlign::Right);
        const double amounts[] = {row.mt7062, row.sum70611, row.sum70612, row.mt7062 + row.sum70611 + row.sum70612};
        for (std::size_t i = 0; i < 4; ++i)
            feelistText(layout_.amounts[i].left, layout_.amounts[i].right, line_ + 1, feelistAmount(amounts[i], true),
                        PrintJobAlign::Right);
        for (std::size_t i = 0; i < 3; ++i)
            totals_[i] += amounts[i];
        // The last total is recomputed from the other three, so it always agrees with them across
        // the line.
        totals_[3] = totals_[0] + totals_[1] + totals_[2];
    }

    const FeeListPrintTexts& texts_;
    bool capping_;
    // Must stay declared before totals_: members are initialised in declaration order, and the
    // size of totals_ is taken from the layout.
    const FeeListLayout& layout_;
    std::vector<double> totals_;
    QHash<qint32, FeeListSums> sums_;
    int line_ = 0;
    int page_ = 0;
    int printed_ = 0;
};

} // namespace

QHash<qint32, FeeListSums> ReadFeeListSums()
{
    QHash<qint32, FeeListSums> sums;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUMJTX, LEFT(CPT,3) AS ROOT, SUM(MT) AS [TOT] FROM LIGNES_TAXE WHERE NUMFAC<>'' "
                       "GROUP BY NUMJTX, LEFT(CPT,3)"),
        platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant total = rs.Value(u"TOT");
        // A group without a sum counts as zero.
        const double amount = total.isNull() ? 0 : total.number();
        const platform::Variant rootValue = rs.Value(u"ROOT");
        const QString root = rootValue.isNull() ? QString() : platform::CStr(rootValue);
        // The note's entry is created on its first group. Several groups can feed the same field,
        // for instance 706 and 709, hence the additions.
        FeeListSums& note = sums[qint32(rs.Value(u"NUMJTX").number())];
        if (root == QLatin1String("442"))
            note.treasury += amount;
        else if (root == QLatin1String("445"))
            note.vat += amount;
        else if (root == QLatin1String("706") || root == QLatin1String("709") || root.startsWith(u'6'))
            note.emoluments += amount;
    }
    rs.Close();
    return sums;
}

bool PrintFeeList(const QList<FeeListRow>& rows, const FeeListPrintTexts& texts, bool capping)
{
    if (rows.isEmpty())
        return false;
    // The printer is built only when the callback runs, so a cancelled dialog costs no reading of
    // the sums.
    return RunDialogPrint(texts.title, [&] { return FeeListPrinter(texts, capping).run(rows); });
}

} // namespace kvb
