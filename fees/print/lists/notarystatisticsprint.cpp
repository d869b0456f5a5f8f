/*
 * Prints one table per entry, notary or clerk, with a line for each template that has new or
 * modified acts in the period. PrintStatNotaire checks the period and reads the templates and
 * entries, then NotaryStatPrinter::run reads the figures entry by entry and draws them at once.
 * line_ is the next free text line and pageOpen_ tells whether a page is waiting to be ended;
 * every drawing step relies on both. The results of earlier entries are kept, because later
 * conditions and the negotiation table depend on them, so the entries must be processed in their
 * given order.
 */
#include "fees/print/lists/notarystatisticsprint.h"

#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "fees/print/dialogprintrun.h"
#include "fees/statistics/notarystatistics.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "print/charts/piechart.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

#include <array>

namespace kvb {

namespace {

constexpr int notarystatColumns = statNotaireGroups + 1; // the groups and their total
constexpr qint32 notarystatRight = 734;
constexpr qint32 notarystatNegoRight = 193;

// Index 0 heads the two counts, so amount column k takes its heading from k + 1. The carriage
// return splits a heading over the two lines its cell is given.
const std::array<QString, notarystatColumns + 1> notarystatHeadings{
    QStringLiteral("Nbre\rNouv. - Mod."), QStringLiteral("Emol. prop.\r(7062)"), QStringLiteral("Emol. fixes\r(7061)"),
    QStringLiteral("Honoraires\r(7064)"), QStringLiteral("Emol. acquis\r(7068)"), QStringLiteral("Emol. dûs\r(7069)"),
    QStringLiteral("Remises\r(709+7085x)"), QStringLiteral("TOTAL")};

qint32 notarystatTop(int line)
{
    return 14 * line + 10;
}

// Columns are 75 wide with a gap of 3: column 6 runs from 659 to 734, which is notarystatRight.
// The vertical rules in totalLine repeat these positions as plain numbers and must be changed
// together with them.
qint32 notarystatAmountLeft(int column)
{
    return 191 + 78 * column;
}

void notarystatFont(bool bold, bool underline = false)
{
    PrintJobFont(QStringLiteral("Arial"), 8, bold, underline, false);
}

void notarystatText(qint32 left, qint32 right, int line, const QString& text, qint32 align, int lines = 1)
{
    PrintJobText({left, notarystatTop(line), right, notarystatTop(line) + 14 * lines}, text, align);
}

void notarystatRule(qint32 left, qint32 right, qint32 y)
{
    PrintJobLine(left, y, right, y);
}

// Text that is not a date gives an invalid QDate, which PrintStatNotaire tests for the start of
// the period.
QDate notarystatDate(const QString& text)
{
    const platform::Variant value(text);
    return platform::IsDate(value) ? platform::DateOfSerial(platform::CDate(value).dateSerial()) : QDate();
}

// The counts and amounts an entry has run up.
struct NotaryStatTotals {
    int fresh = 0;
    int modified = 0;
    std::array<double, notarystatColumns> amounts{};

    void add(const StatNotaireRow& row)
    {
        fresh += row.fresh;
        modified += row.modified;
        for (int k = 0; k < statNotaireGroups; ++k)
            amounts[std::size_t(k)] += row.sums[std::size_t(k)];
        // The slot after the groups holds the row's total, printed as the last column.
        amounts[statNotaireGroups] += row.total();
    }
};

// Serves one run. Pages are opened only when there is something to draw, so an entry without acts
// leaves no heading and no blank page.
class NotaryStatPrinter {
public:
    NotaryStatPrinter(QString title, QString subtitle, bool charts, bool negotiation)
        : title_(std::move(title)), subtitle_(std::move(subtitle)), charts_(charts), negotiation_(negotiation)
    {
    }

    // False when the user stopped.
    bool run(const StatNotaireEntries& entries, const QStringList& templates, const StatNotairePeriod& period)
    {
        ProgressWindow* progress = InstalledProgressWindow();
        if (progress) {
            progress->ShowCancellable(title_);
            progress->SetText(QStringLiteral("Préparation des données..."));
        }
        // Both vectors grow by one element per entry, in step with the index. The condition of an
        // entry therefore sees which of the earlier ones had a total other than zero.
        std::vector<bool> counted;
        std::vector<double> negotiations;
        const double steps = double(entries.codes.size()) * double(templates.size());
        bool stopped = false;
        for (qsizetype index = 0; index < entries.codes.size(); ++index) {
            // The stop is looked at between entries only, so an entry that has begun is drawn to
            // its end.
            if (progress && progress->StopRequested()) {
                stopped = true;
                break;
            }
            const QString& code = entries.codes.at(index);
            const StatNotaireFigures figures =
                ReadStatNotaireFigures(StatNotaireEntryCondition(entries, index, counted), period, negotiation_);
            // The table comes before this entry's own sum is added, so it lists only the entries
            // that precede it.
            if (entries.isAll(index) && negotiation_)
                negotiationTable(entries.codes, negotiations);
            counted.push_back(figures.total() != 0);
            negotiations.push_back(figures.negotiation);
            NotaryStatTotals totals;
            int rows = 0;
            int rowsOnPage = 0;
            for (const QString& name : templates) {
                if (progress) {
                    // With 4 entries and 10 templates, the fourth template of the third entry is
                    // step 2 * 10 + 4 = 24 of 40, or 60 percent.
                    const double done = double(index * templates.size() + templates.indexOf(name) + 1);
                    progress->SetText(QStringLiteral("Préparation des données...")
                                      + platform::Format(done / steps, QStringLiteral("###.00 %")) + QStringLiteral(" - Page")
                                      + QString::number(page_));
                    DoEventsGuarded();
                }
                // A template without figures for this entry yields an empty row, which the next
                // test skips.
                const StatNotaireRow row = figures.templates.value(name);
                if (row.fresh == 0 && row.modified == 0)
                    continue;
                if (!pageOpen_) {
                    newPage();
                } else if (line_ > 65 || (line_ > 59 && rowsOnPage == 0)) {
                    // The subtotal is drawn only if this entry has rows on the page; otherwise the
                    // page belongs to entries already totalled.
                    if (rowsOnPage > 0)
                        totalLine(line_ + 1, QStringLiteral("S/TOTAL '") + code + u'\'', totals, true);
                    endPage();
                    newPage();
                    rowsOnPage = 0;
                }
                // True for the first row of an entry and again after a page break. The heading
                // takes three lines; if rows were already printed elsewhere, the carried-forward
                // totals follow it and the next row starts two lines lower.
                if (rowsOnPage == 0) {
                    heading(code);
                    if (rows > 0) {
                        notarystatFont(true);
                        figuresLine(line_ + 3, QStringLiteral("REPORT '") + code + u'\'', totals, PrintJobAlign::Right);
                        line_ += 5;
                    } else {
                        line_ += 3;
                    }
                }
                // A single row is wrapped as totals so that figuresLine can print rows, subtotals
                // and totals alike.
                NotaryStatTotals single;
                single.add(row);
                notarystatFont(false);
                figuresLine(line_, u' ' + name, single, PrintJobAlign::Left);
                totals.add(row);
                ++line_;
                ++rows;
                ++rowsOnPage;
            }
            // No heading was drawn for such an entry, but its result is already stored for the
            // entries that follow.
            if (rows == 0)
                continue;
            line_ += 1;
            totalLine(line_, QStringLiteral("TOTAL '") + code + u'\'', totals, false);
            // With charts each entry ends its page, so the next one starts on a fresh page.
            // chart() may have changed pages itself, but it returns with one open, which is the
            // one ended here.
            if (charts_) {
                chart(totals);
                endPage();
            } else {
                line_ += 4;
            }
        }
        // Closes the page left open by a run without charts, by the negotiation table or by a
        // stop.
        if (pageOpen_)
            endPage();
        return !stopped;
    }

private:
    void newPage()
    {
        NewPrintPage();
        ++page_;
        PrintReportHeader(title_, subtitle_, qint16(page_), true, 0);
        pageOpen_ = true;
        // The first free line below the report header, at 94 units.
        line_ = 6;
    }

    void endPage()
    {
        EndPrintPage();
        pageOpen_ = false;
    }

    void heading(const QString& code)
    {
        // Remembered so that the total line, drawn much later, can run the vertical rules up to
        // this heading.
        headingLine_ = line_;
        notarystatFont(true);
        notarystatText(10, 110, line_, QStringLiteral(" '") + code + u'\'', PrintJobAlign::Left, 2);
        notarystatText(113, 188, line_, notarystatHeadings[0], PrintJobAlign::Centre, 2);
        for (int k = 0; k < notarystatColumns; ++k)
            notarystatText(notarystatAmountLeft(k), notarystatAmountLeft(k) + 75, line_,
                           notarystatHeadings[std::size_t(k) + 1], PrintJobAlign::Centre, 2);
        notarystatRule(10, notarystatRight, notarystatTop(line_) - 5);
        notarystatRule(10, notarystatRight, notarystatTop(line_) + 33);
    }

    static void figuresLine(int line, const QString& label, const NotaryStatTotals& totals, qint32 labelAlign)
    {
        notarystatText(10, 110, line, label, labelAlign);
        const auto count = [](int n) {
            // Zero counts and zero amounts print as blanks, which keeps the filled cells easy to
            // find.
            return n == 0 ? QString() : platform::Format(double(n), QStringLiteral("# ###")) + u' ';
        };
        notarystatText(113, 150, line, count(totals.fresh), PrintJobAlign::Right);
        notarystatText(153, 188, line, count(totals.modified), PrintJobAlign::Right);
        for (int k = 0; k < notarystatColumns; ++k) {
            const double amount = totals.amounts[std::size_t(k)];
            notarystatText(notarystatAmountLeft(k), notarystatAmountLeft(k) + 75, line,
                           amount == 0 ? QString() : FormatNum(amount, AmountFormat()) + u' ', PrintJobAlign::Right);
        }
    }

    // A total or subtotal line with its double rule above, its rule below and the table's columns.
    void totalLine(int line, const QString& label, const NotaryStatTotals& totals, bool subtotal)
    {
        notarystatFont(true);
        figuresLine(line, label, totals, PrintJobAlign::Right);
        const qint32 top = notarystatTop(line);
        const qint32 bottom = top + 14 + 5;
        notarystatRule(10, notarystatRight, top - 5);
        notarystatRule(10, notarystatRight, top - 7);
        notarystatRule(10, notarystatRight, bottom);
        const qint32 headingTop = notarystatTop(headingLine_);
        if (subtotal) {
            for (qint32 x : {10, 153, 191, 269, 347, 425, 503, 581, 659, 734})
                PrintJobLine(x, headingTop + 9, x, bottom);
            return;
        }
        // The outer columns are ruled from above the heading down to the rule below the total.
        for (qint32 x : {10, 113, 191, 269, 347, 425, 503, 581, 659, 734})
            PrintJobLine(x, headingTop - 5, x, bottom);
        // The rule between new and modified acts starts below the heading, because the two counts
        // share one caption there.
        PrintJobLine(153, headingTop + 33, 153, bottom);
    }

    void chart(const NotaryStatTotals& totals)
    {
        QStringList items;
        int positive = 0;
        for (int k = 0; k < statNotaireGroups; ++k) {
            const double value = totals.amounts[std::size_t(k)];
            positive += value > 0 ? 1 : 0;
            // The text uses the same form as the cost chart: name=value pairs joined by the
            // character of code 1. The total column is left out, since it would count every amount
            // twice.
            items << notarystatHeadings[std::size_t(k) + 1] + u'=' + platform::CStr(platform::Variant(value));
        }
        if (positive == 0)
            return;
        // The chart is drawn before it is placed, because its height decides whether it still
        // fits.
        const QSize size = DrawPieChart(items.join(QChar(1)), QString(), QString());
        qint32 top = notarystatTop(line_ + 4);
        if (top + size.height() > 935) {
            endPage();
            newPage();
            top = 80;
        }
        // One positive group alone would fill the whole pie, so no picture is placed.
        if (positive < 2)
            return;
        PrintJobPicture({10, top, 10 + size.width(), top + size.height()}, ChartPicturePath(), false);
        notarystatFont(true, true);
        PrintJobText({10, top, 10 + size.width(), top + 14}, QStringLiteral("VENTILATION GRAPHIQUE"), PrintJobAlign::Centre);
    }

    void negotiationHeading()
    {
        // The heading stands one line below line_, which is itself left unchanged: the callers add
        // the height and count their own lines from there.
        headingLine_ = line_ + 1;
        notarystatFont(true);
        notarystatText(15, 115, headingLine_, QStringLiteral("'TOUS'"), PrintJobAlign::Left, 2);
        notarystatText(118, notarystatNegoRight, headingLine_, QStringLiteral("Emol. Négo\r(706205x)"),
                       PrintJobAlign::Centre, 2);
        notarystatRule(10, notarystatNegoRight, notarystatTop(headingLine_) - 5);
        notarystatRule(10, notarystatNegoRight, notarystatTop(headingLine_) + 33);
    }

    void negotiationTotal(int line, const QString& label, double total)
    {
        notarystatFont(true);
        notarystatText(15, 115, line, label, PrintJobAlign::Right);
        notarystatText(118, notarystatNegoRight, line, FormatNum(total, AmountFormat(), true) + u' ', PrintJobAlign::Right);
        const qint32 top = notarystatTop(line);
        const qint32 bottom = top + 14 + 5;
        for (qint32 y : {top - 5, top - 7, bottom})
            notarystatRule(10, notarystatNegoRight, y);
        // The side rules start at the heading noted in headingLine_, so each page's table is
        // framed on its own.
        for (qint32 x : {qint32(10), notarystatNegoRight})
            PrintJobLine(x, notarystatTop(headingLine_) - 5, x, bottom);
    }

    // The negotiation emoluments of every entry before "TOUS", on a page of its own.
    void negotiationTable(const QStringList& codes, const std::vector<double>& sums)
    {
        // Ends the page of the previous entry, if one is open, so that the table starts at the top
        // of a page.
        if (pageOpen_)
            endPage();
        newPage();
        negotiationHeading();
        line_ += 4;
        double total = 0;
        for (std::size_t i = 0; i < sums.size(); ++i) {
            // Entries without negotiation emoluments are skipped. The index still runs over them,
            // because sums[i] belongs to codes[i].
            if (sums[i] == 0)
                continue;
            if (line_ > 59) {
                // The subtotal includes the earlier pages, and the same figure is carried forward
                // at the top of the next one.
                negotiationTotal(line_ + 1, QStringLiteral("S/TOTAL"), total);
                endPage();
                newPage();
                negotiationHeading();
                notarystatText(15, 115, line_ + 4, QStringLiteral("REPORT"), PrintJobAlign::Right);
                notarystatText(118, notarystatNegoRight, line_ + 4, FormatNum(total, AmountFormat(), true) + u' ',
                               PrintJobAlign::Right);
                line_ += 6;
            }
            notarystatFont(false);
            notarystatText(15, 115, line_, codes.at(qsizetype(i)), PrintJobAlign::Left);
            notarystatText(118, notarystatNegoRight, line_, FormatNum(sums[i], AmountFormat(), true) + u' ',
                           PrintJobAlign::Right);
            total += sums[i];
            ++line_;
        }
        line_ += 1;
        negotiationTotal(line_, QStringLiteral("TOTAL"), total);
        // The page stays open, so the table of the current entry follows below if line_ is still
        // within the limit for a new heading.
        line_ += 4;
    }

    QString title_;
    QString subtitle_;
    bool charts_;
    bool negotiation_;
    bool pageOpen_ = false;
    int page_ = 0;
    int line_ = 6;
    int headingLine_ = 6;
};

} // namespace

void PrintStatNotaire(const QString& startText, const QString& endText, bool withCharts, bool extractNegotiation,
                      bool byNotary)
{
    QString start = startText.trimmed();
    // An empty start means 1 January of the accounting year. The text is replaced rather than just
    // the date, so the subtitle shows the default too.
    if (start.isEmpty())
        start = QStringLiteral("01/01/") + ReadPref(Pref::DateComptable).right(4);
    const StatNotairePeriod period{notarystatDate(start), notarystatDate(endText.trimmed())};
    // Only the start is required. This and the test for templates come before the dialog, so the
    // function then ends without asking for anything.
    if (!period.start.isValid())
        return;
    const QStringList templates = ReadStatNotaireTemplates();
    if (templates.isEmpty())
        return;
    const StatNotaireEntries entries = ReadStatNotaireEntries(byNotary);
    const QString title = byNotary ? QStringLiteral("Statistique par notaire") : QStringLiteral("Statistique par clerc");
    RunDialogPrint(title, [&] {
        return NotaryStatPrinter(title, start + QStringLiteral(" - ") + endText.trimmed(), withCharts, extractNegotiation)
            .run(entries, templates, period);
    });
}

} // namespace kvb
