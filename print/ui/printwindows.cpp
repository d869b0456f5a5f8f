#include "print/ui/printwindows.h"

#include "print/output/machineprinters.h"
#include "print/output/outputwindows.h"
#include "print/ui/pdfsave.h"
#include "print/ui/preview.h"
#include "print/ui/printdialogwindow.h"
#include "print/ui/printoutputprinter.h"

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

} // namespace

void InstallPrintWindows()
{
    static PrintWindowSet windows;
    InstallOutputWindows(&windows);
    InstallMachinePrinters(&PlatformPrinters());
}

} // namespace kvb
