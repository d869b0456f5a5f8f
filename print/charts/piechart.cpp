#include "print/charts/piechart.h"

#include "platform/os/paths/programfolders.h"
#include "platform/vb/variant/error.h"

#include <QDir>

#include <utility>

namespace kvb {

namespace {

PieChartDrawer& piechartDrawer()
{
    static PieChartDrawer drawer;
    return drawer;
}

} // namespace

QString ChartPicturePath()
{
    return QDir(platform::ProgramFolders::temp()).filePath(QStringLiteral("TMP.BMP"));
}

PieChartDrawer InstallPieChartDrawer(PieChartDrawer drawer)
{
    return std::exchange(piechartDrawer(), std::move(drawer));
}

QSize DrawPieChart(const QString& values, const QString& title, const QString& groupLabel)
{
    const PieChartDrawer& drawer = piechartDrawer();
    if (!drawer)
        throw platform::Error(5, QStringLiteral("Le graphique n'est pas disponible."));
    return drawer(values, title, groupLabel);
}

} // namespace kvb
