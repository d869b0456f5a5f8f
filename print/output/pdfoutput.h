// PDF output of the current job (the file at JobPath): by records (vector pages drawn by the
// renderer through QPdfWriter) or by page pictures (the preview's pictures at zoom 2), the file
// name rule and the error box. The PDF and e-mail steps of the output stage, which ask the user,
// are print/ui/output/pdfsave.h.
#pragma once

#include <QString>

namespace kvb {

class ProgressWindow;

// The progress window of a conversion to PDF, when the program shows one: captioned with caption
// and a no-break space (so that the print loop leaves it alone), "Conversion de l'édition en
// PDF...", unloaded when the scope ends, whatever happens.
class PdfProgressScope {
public:
    explicit PdfProgressScope(const QString& caption);
    ~PdfProgressScope();
    PdfProgressScope(const PdfProgressScope&) = delete;
    PdfProgressScope& operator=(const PdfProgressScope&) = delete;

private:
    ProgressWindow* progress_;
};

// The title made a file name: ":" and "*" blanked, "/" and "\" made "-", double blanks reduced,
// double quotes made "'", one final "." removed.
QString MakePdfFileName(const QString& title);

// The record route: pages fromPage to toPage (all pages when allPages) of the job written as a
// vector PDF at pdfPath (double quotes of the path made "'"), in the job's orientation. The
// progress window, when one is shown, tells the page being converted. Errors reach the caller; a
// range holding no page writes no file.
void WritePrintJobPdf(const QString& pdfPath, bool allPages, int fromPage, int toPage);

// WritePrintJobPdf; the progress text is not used.
void ConvertPrintJobToPdf(const QString& pdfPath, const QString& progressText, bool allPages, int fromPage,
                          int toPage);

// The picture route: each page rendered at zoom 2 by the preview window ("PRINT2PDF") becomes a
// page of the PDF at pdfPath. The progress text is not used.
void PrintJobToPdfPages(const QString& pdfPath, const QString& progressText, bool allPages, int fromPage,
                        int toPage);

// The state of the picture route, read by the output stage and the preview's "PRINT2PDF".
struct Print2PdfState {
    bool Print2PdfMode = false;
    QString Print2PdfTarget;
};
Print2PdfState& Print2Pdf();

// The error box of a failed PDF start (kind 1).
void ShowPdfError(int kind);

// The maker's support name in messages, set by the shell at start-up.
QString& SupportName();

} // namespace kvb
