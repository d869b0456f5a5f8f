#include "print/charts/chartdata.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"

namespace kvb {

namespace {

struct ChartPoint {
    QString label;
    double amount = 0;
};

// The points of a series; a pie leaves out amounts of 0 or less. total grows by what is kept.
QList<ChartPoint> chartdataPoints(const QString& text, bool pie, double& total)
{
    QList<ChartPoint> points;
    for (const QString& point : text.split(QChar(1))) {
        const qsizetype equal = point.indexOf(u'=');
        if (point.trimmed().isEmpty() || equal < 0)
            continue;
        const double amount = ParseMt(point.mid(equal + 1));
        if (pie && amount <= 0)
            continue;
        points.append({point.left(equal), amount});
        total += amount;
    }
    return points;
}

// The slices below 5 % of the total go, first one first, into a last slice of the grouping label.
void chartdataGroup(QList<ChartPoint>& points, const QString& groupLabel, double total)
{
    ChartPoint group{groupLabel, 0};
    for (;;) {
        const auto small = std::find_if(points.begin(), points.end(),
                                        [&](const ChartPoint& p) { return p.amount / total < 0.05; });
        if (small == points.end())
            break;
        group.amount += small->amount;
        points.erase(small);
    }
    if (group.amount != 0)
        points.append(group);
}

void chartdataSet(ChartData& data, int column, int row, double value)
{
    while (data.values.size() <= column)
        data.values.append(QList<double>());
    QList<double>& values = data.values[column];
    while (values.size() <= row)
        values.append(0);
    values[row] = value;
}

void chartdataLabel(QStringList& labels, int index, const QString& label)
{
    while (labels.size() <= index)
        labels.append(QString());
    labels[index] = label;
}

} // namespace

ChartData ReadChartData(ChartKind kind, const QString& parameters, const QString& groupLabel)
{
    ChartData data;
    data.kind = kind;
    const bool pie = kind == ChartKind::Pie;
    const QStringList series = parameters.split(u'\t');
    double total = 0;
    for (int i = 0; i < series.size(); ++i) {
        QString text = series.at(i);
        if (!pie && text.contains(u'=')) {
            const qsizetype equal = text.indexOf(u'=');
            data.columnCount = int(series.size());
            chartdataLabel(data.columnLabels, i, text.left(equal));
            text = text.mid(equal + 1);
        }
        QList<ChartPoint> points = chartdataPoints(text, pie, total);
        if (pie && !groupLabel.isEmpty())
            chartdataGroup(points, groupLabel, total);
        if (pie) {
            data.columnCount = int(points.size());
            data.columnLabels.clear();
            data.values.clear();
            for (int j = 0; j < points.size(); ++j) {
                const ChartPoint& p = points.at(j);
                chartdataSet(data, j, 0, p.amount);
                chartdataLabel(data.columnLabels, j,
                               QStringLiteral("(%1) ").arg(j + 1) + p.label + QStringLiteral(" : ") +
                                   FormatNum(p.amount, AmountFormat()) + u' ' + Settings().BookCurrency +
                                   QStringLiteral(", SOIT ") + FormatNum(p.amount / total, QStringLiteral("##0.00 %")) +
                                   QString(5, QChar(0xA0)));
            }
            data.numberedSlices = !points.isEmpty();
            continue;
        }
        data.columnCount = i + 1;
        data.rowCount = int(points.size());
        double cumulated = 0;
        for (int j = 0; j < points.size(); ++j) {
            cumulated += points.at(j).amount;
            chartdataSet(data, i, j, kind == ChartKind::Line ? cumulated : points.at(j).amount);
            chartdataLabel(data.rowLabels, j, points.at(j).label);
        }
    }
    return data;
}

} // namespace kvb
