// The pie chart of the reports: drawn by the hidden chart window, which sits above the print engine
// and installs its drawer when the program starts; the picture is left in "TMP.BMP" of the
// temporary folder for PrintJobPicture.
#pragma once

#include <QSize>
#include <QString>
#include <functional>

namespace kvb {

// values: items "<label>=<amount>" joined by the character of code 1; the title is not shown;
// groupLabel gathers the small slices. Returns the picture's size in page units.
using PieChartDrawer = std::function<QSize(const QString& values, const QString& title, const QString& groupLabel)>;

// Where the charts leave their picture: "TMP.BMP" of the temporary folder.
QString ChartPicturePath();

// An empty drawer uninstalls. Returns the drawer it replaces, for a caller that puts it back.
PieChartDrawer InstallPieChartDrawer(PieChartDrawer drawer);

// Draws through the installed drawer; error 5 without one, rather than a chart left out unseen.
QSize DrawPieChart(const QString& values, const QString& title, const QString& groupLabel);

} // namespace kvb
