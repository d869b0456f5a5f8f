/*
 * Turns the current print job into a PDF by two routes. WritePrintJobPdf replays the job file
 * through PlayPrintJob into PdfPageSink, which draws the records on a QPdfWriter.
 * PrintJobToPdfPages instead switches on the shared Print2PdfState and sends the job through
 * DispatchPrintJob, leaving the writing to the output stage. Both work on the job held in
 * PrintJobEngine(), which must be closed before either is called.
 */
#include "print/output/pdfoutput.h"

#include "core/settings/globalsettings.h"
#include "core/files/progress/progresswindow.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/error.h"
#include "print/job/format/printjobplayer.h"
#include "print/output/dispatch.h"
#include "print/job/printjobstate.h"
#include "print/render/render.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace kvb {

// The window is looked up once and kept, so the one shown here is the one the destructor unloads,
// even if another is installed meanwhile. It must outlive the scope.
PdfProgressScope::PdfProgressScope(const QString& caption) : progress_(InstalledProgressWindow())
{
    if (progress_ != nullptr) {
        progress_->Show(caption + QChar(0x00A0));
        progress_->SetText(QStringLiteral("Conversion de l'édition en PDF..."));
    }
}

PdfProgressScope::~PdfProgressScope()
{
    if (progress_ != nullptr)
        progress_->Unload();
}

namespace {

// At 600 dots per inch a point is 8.33 dots: the left margin of 9 points is 75 dots, the top one
// of 11.25 points about 94.
constexpr int pdfResolution = 600;
// The page units start at the corner of the printable area: as in the preview, 12 units from the
// left edge and 15 from the top (a unit is 3/4 of a point).
constexpr double pdfLeftMarginPoints = 12 * 0.75;
constexpr double pdfTopMarginPoints = 15 * 0.75;

void pdfProgressText(const QString& text)
{
    if (ProgressWindow* progress = InstalledProgressWindow())
        progress->SetText(text);
}

// The renderer on the pages of a PDF writer, with the layout shift the RTF editor records get on
// that route.
class PdfPageSink : public PrintJobSink {
public:
    // Writer and target are kept by reference and must outlive the sink; the target has to draw
    // through a painter begun on that same writer.
    PdfPageSink(QPdfWriter& writer, RenderTarget& target, qint16 orientation, int pageCount, bool allPages)
        : writer_(writer), target_(target), orientation_(orientation), pageCount_(pageCount), allPages_(allPages)
    {
    }

    void beginPage(qint16 page) override
    {
        // The count is shown only for a whole job: in a range, the page number against the job's
        // total would not tell the progress.
        pdfProgressText(allPages_ ? QStringLiteral("Conversion de l'édition en PDF - Page %1/%2...").arg(page).arg(pageCount_)
                                  : QStringLiteral("Conversion de l'édition en PDF..."));
        // The painter's begin has already opened the first page, so a new one is asked for only
        // from the second on. Pages begun are counted rather than read from the page number, since
        // a range of 3 to 5 starts at page 3.
        if (pagesBegun_++ > 0)
            writer_.newPage();
    }

    void record(const PrintJobRecord& record) override
    {
        // A copy, because the job's record is const: a Bottom of 200 is drawn as 210 while the
        // record stays as it was.
        PrintJobRecord drawn = record;
        if (drawn.Kind == PrintJobKind::RtfEditor)
            drawn.Bottom += 10;
        DrawPrintJobRecord(target_, drawn, 1, orientation_);
    }

private:
    QPdfWriter& writer_;
    RenderTarget& target_;
    qint16 orientation_;
    int pageCount_;
    bool allPages_;
    int pagesBegun_ = 0;
};

} // namespace

// Makes a title usable as a file name. Solde: A/B "net". becomes Solde A-B 'net', the final dot
// being dropped.
QString MakePdfFileName(const QString& title)
{
    QString name = title;
    name.replace(u':', u' ').replace(u'*', u' ');
    name.replace(u'/', u'-').replace(u'\\', u'-');
    // Comes after the replacements, which can themselves leave double spaces. One pass only halves
    // a run, four spaces giving two, hence the loop.
    while (name.contains(QStringLiteral("  ")))
        name.replace(QStringLiteral("  "), QStringLiteral(" "));
    name.replace(u'"', u'\'');
    if (name.endsWith(u'.'))
        name.chop(1);
    return name;
}

void WritePrintJobPdf(const QString& pdfPath, bool allPages, int fromPage, int toPage)
{
    const PrintJobEngineState& engine = PrintJobEngine();
    const QString jobPath = engine.JobPath;
    const PrintJobHeader header = ReadPrintJobFileHeader(jobPath);
    const int pageCount = header.PageCount;
    // The range is cut to the job: with 5 pages, 0 to 9 becomes 1 to 5, while 7 to 9 gives first 7
    // and last 5, an empty range that returns below without a file.
    const int first = allPages ? 1 : std::max(1, fromPage);
    const int last = allPages ? pageCount : std::min(pageCount, toPage);
    QString path = pdfPath;
    // The same change as in MakePdfFileName, applied here to the whole path.
    path.replace(u'"', u'\'');
    const QString nativePath = platform::MapPath(path);
    // Removed before the range is tested, so an empty range leaves no older PDF behind that could
    // pass for this one.
    QFile::remove(nativePath);
    if (last < first)
        return;

    const qint16 orientation = engine.PageOrientation;
    QPdfWriter writer(nativePath);
    writer.setResolution(pdfResolution);
    writer.setTitle(header.Title.isEmpty() ? engine.DefaultJobTitle : header.Title);
    writer.setCreator(Settings().ProgramTitle);
    // Set before the painter begins, because begin opens the first page with this layout.
    // Orientation 2 is landscape, any other value portrait.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(pdfLeftMarginPoints, pdfTopMarginPoints, 0, 0), QPageLayout::Point));
    QPainter painter;
    if (!painter.begin(&writer))
        platform::Raise(75, QStringLiteral("Le fichier PDF \"%1\" ne peut pas être écrit.").arg(path));
    RenderTarget target = MakeRenderTarget(painter, RenderSurface::Printer);
    PdfPageSink sink(writer, target, orientation, pageCount, allPages);
    PlayPrintJob(jobPath, sink, first, last);
    pdfProgressText(QStringLiteral("Enregistrement PDF..."));
    // Ending the painter completes the document, so it comes after the last record and before the
    // writer is destroyed.
    painter.end();
}

void ConvertPrintJobToPdf(const QString& pdfPath, const QString& progressText, bool allPages, int fromPage,
                          int toPage)
{
    // The text is not used: the progress lines come from WritePrintJobPdf and its sink.
    Q_UNUSED(progressText)
    WritePrintJobPdf(pdfPath, allPages, fromPage, toPage);
}

void PrintJobToPdfPages(const QString& pdfPath, const QString& progressText, bool allPages, int fromPage,
                        int toPage)
{
    Q_UNUSED(progressText)
    QFile::remove(platform::MapPath(pdfPath));
    // The mode is on only during the dispatch and is cleared on both ways out, so that a later
    // print is not taken for a PDF one. The target path stays set. A job without a page produces
    // no file: DispatchPrintJob tells the user and returns.
    Print2PdfState& state = Print2Pdf();
    state.Print2PdfMode = true;
    state.Print2PdfTarget = pdfPath;
    try {
        // The output stage sends the preview "PRINT2PDF" while the mode is on.
        DispatchPrintJob(false, 1, allPages, fromPage, toPage);
    } catch (...) {
        state.Print2PdfMode = false;
        throw;
    }
    state.Print2PdfMode = false;
}

Print2PdfState& Print2Pdf()
{
    // One state for the whole program, created at the first call; each caller gets the same object
    // and sees the others' changes.
    static Print2PdfState state;
    return state;
}

QString& SupportName()
{
    // The reference is writable: a name assigned through it closes the message of ShowPdfError.
    static QString name;
    return name;
}

void ShowPdfError(int kind)
{
    // The same message is shown whatever the kind.
    Q_UNUSED(kind)
    platform::ui::MsgBox(QStringLiteral("L'initialisation PDF a échoué.\r\n\r\n"
                                        "Ceci est peut-être dû à un manque de mémoire. Fermez toutes les fenêtres et "
                                        "toutes les applications inutilisées et essayez à nouveau.\r\n\r\n"
                                        "Si le problème persiste, quittez puis relancez ")
                             + Settings().ProgramTitle
                             + QStringLiteral(" pour essayer à nouveau.\r\n\r\n"
                                              "Si le problème persiste malgré tout, contactez ")
                             + SupportName() + QStringLiteral("."),
                         platform::ui::vbCritical, QStringLiteral("PDFCreator"));
}

} // namespace kvb
