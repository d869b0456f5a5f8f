#include "print/charts/serieschart.h"

#include "platform/vb/variant/error.h"

#include <utility>

namespace kvb {

namespace {

SeriesChartDrawer& seriesDrawer()
{
    static SeriesChartDrawer drawer;
    return drawer;
}

void seriesDraw(ChartKind kind, const QString& values, qint32& width, qint32& height, int chartIndex)
{
    const SeriesChartDrawer& drawer = seriesDrawer();
    if (!drawer)
        throw platform::Error(5, QStringLiteral("Le graphique n'est pas disponible."));
    const QSize size = drawer(kind, values, QSize(width, height), chartIndex);
    width = size.width();
    height = size.height();
}

} // namespace

SeriesChartDrawer InstallSeriesChartDrawer(SeriesChartDrawer drawer)
{
    return std::exchange(seriesDrawer(), std::move(drawer));
}

void DrawBarChart(const QString& values, qint32& width, qint32& height, int chartIndex)
{
    seriesDraw(ChartKind::Bar, values, width, height, chartIndex);
}

void DrawLineChart(const QString& values, qint32& width, qint32& height)
{
    seriesDraw(ChartKind::Line, values, width, height, 0);
}

} // namespace kvb
