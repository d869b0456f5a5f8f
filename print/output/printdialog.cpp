#include "print/output/printdialog.h"

#include "platform/vb/variant/conversions.h"
#include "print/output/machineprinters.h"
#include "print/output/outputwindows.h"
#include "print/output/printoutputrequests.h"

#include <limits>

namespace kvb {

namespace {

enum PrintDialogCode {
    PrintDialogPrint = 0,
    PrintDialogPreview = 1,
    PrintDialogCancel = 2,
    PrintDialogDefer = 3,
    PrintDialogPdf = 4,
    PrintDialogMail = 5,
};

// The whole number a box holds; text that is not a number gives 0.
int printdialogNumber(const QString& box)
{
    const double value = platform::Val(box);
    if (value >= std::numeric_limits<int>::max() || value <= std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(value);
}

} // namespace

bool ShowPrintDialog(const QString& title, PrintDialogAnswer& answer)
{
    const PrintDialogReply reply = InstalledOutputWindows().AskPrintDialog(title);

    // A dialog closed without an answer is a cancel, never a print.
    bool known = false;
    const int code = reply.code.toInt(&known);
    const bool chosen = known && code != PrintDialogCancel && code >= PrintDialogPrint && code <= PrintDialogMail;
    if (chosen) {
        PrintOutputRequests& requests = OutputRequests();
        answer.preview = code == PrintDialogPreview;
        if (code == PrintDialogPrint || code == PrintDialogPreview) {
            requests.DeferRequested = false;
            requests.PdfRequested = false;
            requests.MailRequested = false;
        }
        requests.DeferRequested = requests.DeferRequested || code == PrintDialogDefer;
        requests.PdfRequested = requests.PdfRequested || code == PrintDialogPdf;
        requests.MailRequested = requests.MailRequested || code == PrintDialogMail;
        answer.copies = printdialogNumber(reply.copies);
        answer.allPages = reply.allPages;
        if (!answer.allPages) {
            answer.fromPage = printdialogNumber(reply.fromPage);
            answer.toPage = printdialogNumber(reply.toPage);
        }
    }
    return chosen;
}

QStringList ListPrinters()
{
    return SystemPrinterNames();
}

PrinterListing ChoosePrinterListing(bool ctrlHeld, bool shiftHeld, int prListMode)
{
    if (prListMode == 1 || (ctrlHeld && shiftHeld))
        return PrinterListing::Raw;
    if (ctrlHeld)
        return PrinterListing::None;
    return PrinterListing::Collection;
}

QStringList CollectionPrinters(const QStringList& printers)
{
    QStringList listed;
    for (const QString& name : printers) {
        if (name != QLatin1String("Rendering Subsystem"))
            listed.append(name);
    }
    for (qsizetype i = 0; i < listed.size(); ++i) {
        if (listed[i].toUpper() == QLatin1String("PDFCREATOR")) {
            listed.removeAt(i);
            break;
        }
    }
    return listed;
}

} // namespace kvb
