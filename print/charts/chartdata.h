// The parameter text of a report chart read into what the chart shows. Series are separated by
// TAB; a bar or line series begins "<name>="; its points are separated by character 1, each
// "<label>=<amount>". A pie has one series: its points become its slices, the small ones grouped
// under the grouping label when one is given, each labelled with its amount and its share.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kvb {

enum class ChartKind { Pie = 1, Bar = 2, Line = 3 };

struct ChartData {
    ChartKind kind = ChartKind::Pie;
    int columnCount = 1;
    int rowCount = 1;
    QStringList columnLabels; // the series of a bar or line chart, the slices of a pie
    QStringList rowLabels;    // the points of a bar or line chart
    // values[column][row]; a line chart's values are cumulated along each series.
    QList<QList<double>> values;
    // A pie with slices numbers them "(k)" on the chart in 8-point type.
    bool numberedSlices = false;
};

// groupLabel applies to pies only.
ChartData ReadChartData(ChartKind kind, const QString& parameters, const QString& groupLabel);

} // namespace kvb
