#include "reports/annex/annexdetail.h"

#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "reports/annex/annexcalc.h"

#include <QMap>

#include <algorithm>
#include <cmath>

namespace kvb {

namespace {

constexpr int annexDetailOffset = 5000;
// A statement that adds itself up would expand for ever: the expansion stops after this many
// operands.
constexpr int annexDetailOperandLimit = 100000;

bool annexDerivedRow(const AnnexDetailRow& row)
{
    return row.account.startsWith(QLatin1Char('#'));
}

int annexOperandVariable(const QString& operand)
{
    try {
        const double number = platform::Val(operand.mid(1));
        return number >= 0 && number < annexDetailOffset ? int(number) : -1;
    } catch (const platform::Error&) {
        return -1;
    }
}

QString annexSwappedSigns(QString expression)
{
    for (QChar& c : expression) {
        if (c == QLatin1Char('+'))
            c = QLatin1Char('-');
        else if (c == QLatin1Char('-'))
            c = QLatin1Char('+');
    }
    return expression;
}

QList<AnnexDetailRow> annexRowsOf(const QList<AnnexDetailRow>& rows, int variable)
{
    QList<AnnexDetailRow> found;
    for (const AnnexDetailRow& row : rows) {
        if (row.variable == variable)
            found.append(row);
    }
    std::stable_sort(found.begin(), found.end(), [](const AnnexDetailRow& a, const AnnexDetailRow& b) { return a.account < b.account; });
    return found;
}

class AnnexListingPage {
public:
    explicit AnnexListingPage(const QString& subtitle) : subtitle_(subtitle) {}

    static int top(int line) { return 100 + 14 * (line - 1); }

    void room(int limit)
    {
        if (open_ && line_ > limit) {
            EndPrintPage();
            open_ = false;
        }
        if (open_)
            return;
        NewPrintPage();
        PrintReportHeader(QStringLiteral("Ventilation des rubriques"), subtitle_, qint16(++page_), true, 0);
        open_ = true;
        line_ = 2;
    }

    void text(const QString& text, qint32 align) { PrintJobText({10, top(line_), 310, top(line_ + 1)}, text, align); }
    void amount(double value)
    {
        PrintJobText({316, top(line_), 411, top(line_ + 1)}, FormatNum(value, AmountFormat()), PrintJobAlign::Right);
    }
    void next(int lines = 1) { line_ += lines; }
    int line() const { return line_; }

    void end()
    {
        if (open_)
            EndPrintPage();
        open_ = false;
    }

private:
    QString subtitle_;
    bool open_ = false;
    int line_ = 0;
    int page_ = 0;
};

} // namespace

std::optional<QList<AnnexDetailRow>> AnnexExpandedDetail(const QList<AnnexDetailRow>& rows,
                                                         const std::function<bool(int done, int count)>& step,
                                                         QList<AnnexDetailRow>* stoppedAt)
{
    QList<AnnexDetailRow> table = rows;
    const int count = int(std::count_if(rows.begin(), rows.end(), annexDerivedRow));
    int done = 0;
    for (const AnnexDetailRow& derived : rows) {
        if (!annexDerivedRow(derived))
            continue;
        if (step && !step(done++, count)) {
            if (stoppedAt != nullptr)
                *stoppedAt = table;
            return std::nullopt;
        }
        QString work = derived.calcul;
        QChar sign = QLatin1Char('+');
        for (int operands = 0; !work.isEmpty() && operands < annexDetailOperandLimit; ++operands) {
            qsizetype end = 0;
            while (end < work.size() && work[end] != QLatin1Char('+') && work[end] != QLatin1Char('-'))
                ++end;
            const QString operand = work.left(end);
            work = work.mid(end);
            const double factor = sign == QLatin1Char('+') ? 1 : -1;
            for (const AnnexDetailRow& row : annexRowsOf(table, annexOperandVariable(operand))) {
                if (annexDerivedRow(row)) {
                    const QString expression = row.account.mid(1);
                    work += sign + (sign == QLatin1Char('+') ? expression : annexSwappedSigns(expression));
                } else {
                    table.append({derived.variable + annexDetailOffset, row.account, factor * row.amount, row.calcul});
                }
            }
            if (work.isEmpty())
                break;
            sign = work[0];
            work.remove(0, 1);
        }
    }
    QList<AnnexDetailRow> expanded;
    for (AnnexDetailRow row : table) {
        if (annexDerivedRow(row))
            continue;
        if (row.variable > annexDetailOffset)
            row.variable -= annexDetailOffset;
        expanded.append(row);
    }
    return expanded;
}

QList<AnnexListingLine> AnnexListingOf(const QList<AnnexDetailRow>& rows, int variable)
{
    QMap<QString, double> sums;
    for (const AnnexDetailRow& row : rows) {
        if (row.variable == variable)
            sums[row.account] += row.amount;
    }
    QList<AnnexListingLine> lines;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        const double amount = RoundMtFormat(it.value(), 0);
        if (std::fabs(amount) >= 0.01)
            lines.append({it.key(), amount});
    }
    return lines;
}

bool PrintAnnexDetailListing(const QString& documentTitle)
{
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress)
        progress->ShowCancellable(documentTitle);
    const QString share = QStringLiteral("##0.00 %");
    QList<AnnexDetailRow> stoppedAt;
    const std::optional<QList<AnnexDetailRow>> expanded = AnnexExpandedDetail(
        AnnexRun().DetailRows,
        [progress, &share](int done, int count) {
            if (progress == nullptr)
                return true;
            if (progress->StopRequested())
                return false;
            progress->SetText(QStringLiteral("Extraction des rubriques... ") + FormatNum(double(done) / double(count), share));
            return true;
        },
        &stoppedAt);
    if (!expanded) {
        // Stopped: the rows stay as the expansion left them, and nothing is listed.
        AnnexRun().DetailRows = stoppedAt;
        progress->Unload();
        return false;
    }
    const QList<AnnexDetailRow>& rows = *expanded;
    AnnexRun().DetailRows = rows;
    const PageLayoutValues& v = LayoutValues();
    AnnexListingPage page(documentTitle);
    bool stopped = false;
    for (int k = 1; k <= v.ValueMarkerCount && k <= v.ValueMarkerCodes.size(); ++k) {
        if (progress) {
            stopped = progress->StopRequested();
            if (stopped)
                break;
            progress->SetText(QStringLiteral("Cumul des rubriques... ") + FormatNum(double(k) / double(v.ValueMarkerCount), share));
        }
        page.room(56);
        PrintJobFont(QStringLiteral("Arial"), 8, true, true, false);
        page.text(QStringLiteral("CASE # ") + QString::number(k), PrintJobAlign::Left);
        PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
        page.next();
        double total = 0;
        for (const AnnexListingLine& line : AnnexListingOf(rows, v.ValueMarkerCodes[k - 1])) {
            page.room(58);
            page.text(line.account, PrintJobAlign::Left);
            page.amount(line.amount);
            total += line.amount;
            page.next();
        }
        page.text(QStringLiteral("TOTAL CASE #") + QString::number(k), PrintJobAlign::Right);
        page.amount(total);
        PrintJobLine(316, AnnexListingPage::top(page.line()), 411, AnnexListingPage::top(page.line()));
        page.next(2);
    }
    page.end();
    if (progress)
        progress->Unload();
    return !stopped;
}

} // namespace kvb
