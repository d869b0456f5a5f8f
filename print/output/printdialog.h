// The print dialog every printing feature asks before it writes its job: which printer, how many
// copies, which pages, and where the job goes (printer, preview, deferred queue, PDF, e-mail), or
// cancel. Its answers reach the output stage through the out values and the output requests.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The dialog's answer for one print.
struct PrintDialogAnswer {
    bool preview = false;
    int copies = 1;
    bool allPages = true;
    int fromPage = 0;
    int toPage = 0;
};

// What the user left in PrInit once it is closed: its hidden answer code (the index of the button
// pressed, "2" when closed by its title bar), the copies and page boxes as typed, and whether
// "Toutes" is chosen.
struct PrintDialogReply {
    QString code;
    QString copies;
    bool allPages = true;
    QString fromPage;
    QString toPage;
};

// Shows PrInit for a job of that title. False on "Annuler" (answer left untouched). Otherwise the
// answer is filled (the page range only when a range was chosen), the output requests are set
// from the button pressed, and, when the dialog offered attachments, the attachment request.
// The dialog is the installed output windows' (outputwindows.h).
bool ShowPrintDialog(const QString& title, PrintDialogAnswer& answer);

// The printers as the system's own list holds them, nothing left out (the listing asked for by
// Ctrl+Shift or KVB.INI [PARAM] PR_LIST_MODE = 1).
QStringList ListPrinters();

// How the dialog lists printers as it opens.
enum class PrinterListing { Collection, None, Raw };
PrinterListing ChoosePrinterListing(bool ctrlHeld, bool shiftHeld, int prListMode);

// The platform's collection as the dialog shows it: without "Rendering Subsystem", and without the
// first printer called "PDFCreator" (any case).
QStringList CollectionPrinters(const QStringList& printers);

} // namespace kvb
