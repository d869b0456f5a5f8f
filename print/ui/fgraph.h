// La fenêtre cachée des graphiques : dessine un graphique d'une édition en image.
// The hidden chart window "FGraph": two charts, MSChart1(0) and MSChart1(1). SetUp fills one of
// them from a chart parameter text and leaves its picture in "TMP.BMP" of the temporary folder,
// where the report chart routines take it, with the chart's width and height, into the job.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "print/charts/chartdata.h"
#include "print/charts/piechart.h"

#include <QChartView>

class QPushButton;

namespace kvb {

class FGraph : public platform::ui::Window {
    Q_OBJECT
public:
    FGraph();

    platform::ui::ControlArray<QChartView> MSChart1;
    QPushButton* Command2; // does nothing

    // kind 1 pie, 2 bar, 3 line; the title is not used; groupLabel gathers a pie's small slices.
    // Returns an empty value, as the callers expect nothing of it.
    QString SetUp(int kind, const QString& parameters, const QString& title, const QString& groupLabel,
                  int chartIndex);

    // What the chart shows after SetUp, for the callers and the tests.
    const ChartData& Data() const { return data_; }

protected:
    void OnLoad() override;

private:
    void draw(QChartView& view);

    ChartData data_;
};

} // namespace kvb
