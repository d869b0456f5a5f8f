#include "reports/annex/resultatchart.h"

#include "core/amounts/amounts.h"
#include "core/files/operations/filetext.h"
#include "core/settings/amountsettings.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/error.h"
#include "print/charts/piechart.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/layout/reportheaderstate.h"
#include "print/pagelayout/pagelayoutvalues.h"

namespace kvb {

namespace {

// Values above the income statement's are not charted.
constexpr int resultatLastValue = 899;

void resultatSkipToDigit(const QString& text, qsizetype& i)
{
    while (i < text.size() && !text.at(i).isDigit())
        ++i;
}

// Draws a chart under bottom, its heading above it; bottom becomes the picture's.
void resultatDraw(const ResultatChart& chart, qint32& bottom)
{
    constexpr qint32 left = 50;
    const QSize size = DrawPieChart(chart.slices.join(QChar(1)), chart.title,
                                    chart.charges ? QStringLiteral("Autres charges") : QStringLiteral("Autres produits"));
    PrintJobFont(QStringLiteral("Arial"), 14, true, true, false);
    PrintJobText({left, bottom + 10, left + size.width(), bottom + 30},
                 chart.charges ? QStringLiteral("Ventilation des charges") : QStringLiteral("Ventilation des produits"),
                 PrintJobAlign::Centre);
    PrintJobPicture({left, bottom + 30, left + size.width(), bottom + 30 + size.height()}, ChartPicturePath(), false);
    bottom += 30 + size.height();
    if (!chart.charges)
        PrintJobLine(left, bottom, left + size.width(), bottom);
}

} // namespace

double ResultatSliceSum(const QString& expression, const std::function<double(int)>& value)
{
    QChar sign = u'+';
    if (!expression.isEmpty() && !expression.at(0).isDigit())
        sign = expression.at(0);
    qsizetype i = 0;
    resultatSkipToDigit(expression, i);
    double sum = 0;
    while (i < expression.size()) {
        const qsizetype start = i;
        while (i < expression.size() && expression.at(i).isDigit())
            ++i;
        bool ok = false;
        const int number = QStringView(expression).mid(start, i - start).toInt(&ok);
        if (ok && number >= 1 && number <= resultatLastValue) {
            if (sign == u'+')
                sum += value(number);
            else if (sign == u'-')
                sum -= value(number);
        }
        sign = i < expression.size() ? expression.at(i) : QChar(u'+');
        resultatSkipToDigit(expression, i);
    }
    return sum;
}

QList<ResultatChart> ReadResultatCharts(const QString& text, const std::function<double(int)>& value)
{
    QList<ResultatChart> charts;
    ResultatChart pending;
    for (QString line : text.split(u'\n')) {
        line.remove(u'\r');
        if (line.startsWith(u'-')) {
            if (!pending.slices.isEmpty())
                charts.append(pending);
            pending = {line, {}, false};
        } else if (const qsizetype equals = line.indexOf(u'='); equals >= 0) {
            const double sum = ResultatSliceSum(line.mid(equals + 1), value);
            if (sum != 0)
                pending.slices.append(line.left(equals) + u'=' + FormatNum(sum, AmountFormat()));
        }
    }
    if (!pending.slices.isEmpty()) {
        pending.charges = true;
        charts.append(pending);
    }
    return charts;
}

void PrintResultatChart()
{
    const QString path = platform::MapPath(GetDataFolder() + QStringLiteral("Anx\\Resultat.gra"));
    if (!ExistsFile(path))
        return;
    QString text;
    try {
        text = ReadFileText(path);
    } catch (const platform::Error&) {
        return;
    }
    const auto& values = LayoutValues().AnnexValues;
    const QList<ResultatChart> charts = ReadResultatCharts(text, [&](int n) { return values[n]; });
    NewPrintPage();
    PrintReportHeader(QStringLiteral("Compte de résultat"), ReportHeaderValues().ReportDate, 3, true, 0);
    qint32 bottom = 70;
    for (const ResultatChart& chart : charts)
        resultatDraw(chart, bottom);
    EndPrintPage();
}

} // namespace kvb
