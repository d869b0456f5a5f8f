// The windows that a print opens on its way out: the print dialog, the preview, the PDF save and
// e-mail steps and the preview's page pictures. They live in print/ui, above the engine's logic,
// which reaches them through this interface; print/ui installs them when the program starts
// (InstallPrintWindows). Until then the engine has no screen: an output that needs a window
// raises error 5 saying so.
#pragma once

#include "print/output/printdialog.h"

#include <QString>

namespace kvb {

class OutputWindows {
public:
    virtual ~OutputWindows() = default;
    // PrInit shown modally for a job of that title, then unloaded: what the user left in it.
    virtual PrintDialogReply AskPrintDialog(const QString& title) = 0;
    // ShowPrintPreview (print/ui/preview/preview.h): true when the user printed from the preview.
    virtual bool ShowPreview() = 0;
    // The pages as pictures into the PDF of Print2PdfTarget, through the preview's "PRINT2PDF".
    virtual void PrintPagePictures(int copies, bool allPages, int fromPage, int toPage) = 0;
    // SavePrintJobAsPdf and SendPrintJobByMail (print/ui/output/pdfsave.h).
    virtual void SavePdf(bool allPages, int fromPage, int toPage) = 0;
    virtual void SendMail(bool allPages, int fromPage, int toPage) = 0;
};

// nullptr uninstalls; the object stays the caller's.
void InstallOutputWindows(OutputWindows* windows);
// The installed windows; with none installed, each of them raises error 5.
OutputWindows& InstalledOutputWindows();

} // namespace kvb
