#include "print/ui/printwindows.h"

#include "core/mail/mailcomposer.h"
#include "print/charts/piechart.h"
#include "print/charts/serieschart.h"
#include "print/output/machineprinters.h"
#include "print/output/outputwindows.h"
#include "print/ui/fgraph.h"
#include "print/ui/output/mailcompose.h"
#include "print/ui/output/pdfsave.h"
#include "print/ui/preview/preview.h"
#include "print/ui/dialog/printdialogwindow.h"
#include "print/ui/output/printoutputprinter.h"
#include "platform/ui/windows/forms.h"

namespace kvb {

namespace {

class PrintWindowSet final : public OutputWindows {
public:
    PrintDialogReply AskPrintDialog(const QString& title) override { return kvb::AskPrintDialog(title); }
    bool ShowPreview() override { return ShowPrintPreview(); }
    void PrintPagePictures(int copies, bool allPages, int fromPage, int toPage) override
    {
        PreviewPagePictures(copies, allPages, fromPage, toPage);
    }
    void SavePdf(bool allPages, int fromPage, int toPage) override
    {
        SavePrintJobAsPdf(allPages, fromPage, toPage);
    }
    void SendMail(bool allPages, int fromPage, int toPage) override
    {
        SendPrintJobByMail(allPages, fromPage, toPage);
    }
};

// The report pie chart: kind 1 in the first chart of the hidden window, which is unloaded once its
// picture is saved.
QSize printwindowsPie(const QString& values, const QString& title, const QString& groupLabel)
{
    FGraph& graph = platform::ui::DefaultForm<FGraph>();
    graph.SetUp(1, values, title, groupLabel, 0);
    const QSize size = graph.MSChart1[0].size();
    graph.Unload();
    return size;
}

// The bar and line charts: a width or height given is the chart's before it is drawn.
QSize printwindowsSeries(ChartKind kind, const QString& values, QSize size, int chartIndex)
{
    FGraph& graph = platform::ui::DefaultForm<FGraph>();
    QChartView& view = graph.MSChart1[chartIndex];
    if (size.width() != 0)
        view.setFixedWidth(size.width());
    if (size.height() != 0)
        view.setFixedHeight(size.height());
    graph.SetUp(int(kind), values, QString(), QString(), chartIndex);
    const QSize drawn = view.size();
    graph.Unload();
    return drawn;
}

} // namespace

void InstallPrintWindows()
{
    static PrintWindowSet windows;
    InstallOutputWindows(&windows);
    InstallMachinePrinters(&PlatformPrinters());
    InstallPieChartDrawer(printwindowsPie);
    InstallSeriesChartDrawer(printwindowsSeries);
    InstallMailComposer(ComposeMail);
}

} // namespace kvb
