// The bar and line charts of the reports, drawn like the pie by the hidden chart window through the
// drawer it installs at start-up; the picture is left in ChartPicturePath() for PrintJobPicture.
#pragma once

#include "print/charts/chartdata.h"

#include <QSize>
#include <QString>
#include <functional>

namespace kvb {

// kind Bar or Line; a width or height of size not 0 is given to the chart first. Returns the
// chart's size in page units.
using SeriesChartDrawer = std::function<QSize(ChartKind kind, const QString& values, QSize size, int chartIndex)>;

// An empty drawer uninstalls. Returns the drawer it replaces, for a caller that puts it back.
SeriesChartDrawer InstallSeriesChartDrawer(SeriesChartDrawer drawer);

// values: series "<name>=" followed by items "<label>=<amount>" joined by the character of code 1,
// the series joined by TAB. width and height: 0 keeps the chart's designed size; both come back as
// the chart's. Error 5 without a drawer.
void DrawBarChart(const QString& values, qint32& width, qint32& height, int chartIndex);
void DrawLineChart(const QString& values, qint32& width, qint32& height);

} // namespace kvb
