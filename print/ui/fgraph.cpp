#include "print/ui/fgraph.h"

#include "core/ui/forms/windows/formlook.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QFile>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QValueAxis>

namespace kvb {

namespace {

// The size of both chart controls, in pixels.
const QSize fgraphChartSize(640, 400);
// A save that fails is tried again this many times.
constexpr int fgraphSaveRetries = 10;

void fgraphPie(QChart& chart, const ChartData& data)
{
    auto* series = new QPieSeries(&chart);
    QFont numbers;
    numbers.setPointSize(8);
    for (int column = 0; column < data.columnCount && column < data.values.size(); ++column) {
        QPieSlice* slice = series->append(QStringLiteral("(%1)").arg(column + 1), data.values.at(column).value(0));
        slice->setLabelVisible(data.numberedSlices);
        slice->setLabelFont(numbers);
    }
    chart.addSeries(series);
    // The legend names each slice in full; the slice itself carries only its number.
    const QList<QLegendMarker*> markers = chart.legend()->markers(series);
    for (int i = 0; i < markers.size(); ++i)
        markers.at(i)->setLabel(data.columnLabels.value(i));
    chart.legend()->setAlignment(Qt::AlignRight);
}

// The points' labels below, the values on the left; top: the highest value the axis must reach
// (0: the axis finds its own range).
void fgraphAxes(QChart& chart, const QList<QAbstractSeries*>& series, const ChartData& data, double top)
{
    auto* categories = new QBarCategoryAxis(&chart);
    categories->append(data.rowLabels.mid(0, data.rowCount));
    auto* values = new QValueAxis(&chart);
    chart.addAxis(categories, Qt::AlignBottom);
    chart.addAxis(values, Qt::AlignLeft);
    for (QAbstractSeries* one : series) {
        one->attachAxis(categories);
        one->attachAxis(values);
    }
    if (top > 0) {
        values->setRange(0, top);
        values->applyNiceNumbers();
    }
}

void fgraphBars(QChart& chart, const ChartData& data)
{
    auto* series = new QBarSeries(&chart);
    for (int column = 0; column < data.columnCount; ++column) {
        auto* set = new QBarSet(data.columnLabels.value(column), series);
        for (int row = 0; row < data.rowCount; ++row)
            set->append(data.values.value(column).value(row));
        series->append(set);
    }
    chart.addSeries(series);
    fgraphAxes(chart, {series}, data, 0);
}

void fgraphLines(QChart& chart, const ChartData& data)
{
    QList<QAbstractSeries*> lines;
    double top = 0;
    for (int column = 0; column < data.columnCount; ++column) {
        auto* line = new QLineSeries(&chart);
        line->setName(data.columnLabels.value(column));
        for (int row = 0; row < data.rowCount; ++row) {
            const double value = data.values.value(column).value(row);
            line->append(row, value);
            top = std::max(top, value);
        }
        chart.addSeries(line);
        lines.append(line);
    }
    fgraphAxes(chart, lines, data, top);
}

// "EMPTY.BMP" of the data folder's "ANX\" stands in for a picture that cannot be saved.
void fgraphSavePicture(const QPixmap& picture)
{
    const QString target = ChartPicturePath();
    QFile::remove(target);
    QFile::copy(platform::MapPath(QStringLiteral("ANX\\EMPTY.BMP")), target);
    bool saved = picture.save(target, "BMP");
    for (int retry = 0; !saved && retry < fgraphSaveRetries; ++retry) {
        saved = picture.save(target, "BMP");
        DoEventsGuarded();
    }
}

} // namespace

FGraph::FGraph() : Window(QStringLiteral("FGraph"))
{
    for (int index = 0; index < 2; ++index) {
        auto* view = new QChartView(this);
        view->setObjectName(QStringLiteral("MSChart1_%1").arg(index));
        view->setFixedSize(fgraphChartSize);
        view->setRenderHint(QPainter::Antialiasing);
        view->move(0, index * fgraphChartSize.height());
        MSChart1.Add(index, view);
    }
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->hide();
}

void FGraph::OnLoad()
{
    ApplyFormLook(*this);
}

QString FGraph::SetUp(int kind, const QString& parameters, const QString& /*title*/, const QString& groupLabel,
                      int chartIndex)
{
    const ChartKind chartKind = kind == 2 ? ChartKind::Bar : kind == 3 ? ChartKind::Line : ChartKind::Pie;
    data_ = ReadChartData(chartKind, parameters, chartKind == ChartKind::Pie ? groupLabel : QString());
    QChartView& view = MSChart1[chartIndex];
    draw(view);
    fgraphSavePicture(view.grab());
    return QString();
}

void FGraph::draw(QChartView& view)
{
    auto* chart = new QChart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    if (data_.kind == ChartKind::Pie)
        fgraphPie(*chart, data_);
    else if (data_.kind == ChartKind::Bar)
        fgraphBars(*chart, data_);
    else
        fgraphLines(*chart, data_);
    QChart* old = view.chart();
    view.setChart(chart);
    delete old;
}

} // namespace kvb
