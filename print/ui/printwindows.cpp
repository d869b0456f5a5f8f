#include "print/ui/printwindows.h"

#include "print/charts/piechart.h"
#include "print/output/machineprinters.h"
#include "print/output/outputwindows.h"
#include "print/ui/fgraph.h"
#include "print/ui/pdfsave.h"
#include "print/ui/preview.h"
#include "print/ui/printdialogwindow.h"
#include "print/ui/printoutputprinter.h"
#include "platform/ui/forms.h"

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

} // namespace

void InstallPrintWindows()
{
    static PrintWindowSet windows;
    InstallOutputWindows(&windows);
    InstallMachinePrinters(&PlatformPrinters());
    InstallPieChartDrawer(printwindowsPie);
}

} // namespace kvb
