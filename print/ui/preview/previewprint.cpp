// The preview's output commands: "PRINT" sends the pages to the program's printer, "PRINT2PDF"
// turns them into page pictures of a PDF under the progress window, which can stop it.
#include "print/ui/preview/preview.h"

#include "core/workstation/machine/doeventsguarded.h"
#include "core/files/operations/filecopy.h"
#include "platform/os/paths/paths.h"
#include "platform/ui/windows/forms.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "print/output/pdfoutput.h"
#include "print/job/printjobstate.h"
#include "print/ui/output/printoutputprint.h"
#include "print/output/printoutputrequests.h"
#include "print/ui/output/prprogress.h"
#include "print/render/renderpage.h"

#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>

namespace kvb {

namespace {

constexpr int previewPdfZoom = 2;

// The progress window of an output loop. A caption holding a no-break space belongs to an outer
// operation (PDF or e-mail output), which renames and unloads it itself.
class PreviewProgress {
public:
    explicit PreviewProgress(const QString& caption) : caption_(caption) {}

    ~PreviewProgress()
    {
        if (window_ != nullptr && !owned())
            window_->Unload();
    }
    PreviewProgress(const PreviewProgress&) = delete;
    PreviewProgress& operator=(const PreviewProgress&) = delete;

    // Before the first page: named and shown.
    void start()
    {
        window_ = &platform::ui::DefaultForm<PrProgress>();
        if (!owned())
            window_->SetCaption(caption_);
        if (!OutputRequests().ProgressNotTopmost)
            window_->Show();
    }

    void setText(const QString& text)
    {
        if (window_ != nullptr)
            window_->SetText(text);
    }

    bool stopRequested() const { return window_ != nullptr && window_->StopRequested(); }

private:
    bool owned() const { return window_ != nullptr && window_->Caption().contains(QChar(0x00A0)); }

    QString caption_;
    QPointer<PrProgress> window_;
};

} // namespace

int PrPreview::labelNumber(const QString& text)
{
    const double value = platform::Val(text);
    return value > 0 && value < 1e9 ? int(value) : 0;
}

int PrPreview::firstOutputPage() const
{
    return allPages == QLatin1String("1") ? 1 : labelNumber(startPage);
}

int PrPreview::lastOutputPage() const
{
    if (allPages == QLatin1String("1"))
        return header_.PageCount;
    const int last = labelNumber(endPage);
    return last == 0 ? header_.PageCount : last;
}

void PrPreview::printPages()
{
    PrintJobOnPrinter(labelNumber(nCopies), allPages == QLatin1String("1"), labelNumber(startPage),
                      labelNumber(endPage));
}

void PrPreview::printPagesToPdf()
{
    const int from = firstOutputPage();
    const int to = lastOutputPage();
    const QString nativeTarget = platform::MapPath(Print2Pdf().Print2PdfTarget);
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    {
        PreviewProgress progress(QStringLiteral("Conversion PDF"));
        for (int page = from; page <= to; ++page) {
            DoEventsGuarded();
            if (page == from)
                progress.start();
            progress.setText(QStringLiteral("Conversion PDF de la page %1 sur %2").arg(page).arg(to));
            if (progress.stopRequested())
                break;
            const int previousZoom = zoom_;
            zoom_ = previewPdfZoom;
            currentPage_ = page;
            CurrentPageDisplay();
            zoom_ = previousZoom;
            if (writer == nullptr) {
                writer = std::make_unique<QPdfWriter>(nativeTarget);
                writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                                  Picture1.width() > Picture1.height() ? QPageLayout::Landscape
                                                                                       : QPageLayout::Portrait,
                                                  QMarginsF()));
                writer->setResolution(Picture1.logicalDpiX());
                if (!painter.begin(writer.get()))
                    break;
            } else {
                writer->newPage();
            }
            painter.drawImage(QRect(0, 0, writer->width(), writer->height()), Picture1);
        }
        if (painter.isActive())
            painter.end();
    }
    const QString named = OutputRequests().PdfTargetName;
    if (writer != nullptr && !named.isEmpty()) {
        try {
            CopyFileWhole(Print2Pdf().Print2PdfTarget, named);
        } catch (const platform::Error&) {
            // The PDF stays where it was made; the output stage tells whether it exists.
        }
    }
}

void PreviewPagePictures(int copies, bool allPages, int fromPage, int toPage)
{
    auto& preview = platform::ui::DefaultForm<PrPreview>();
    preview.command(QStringLiteral("INIT"));
    preview.nCopies = QString::number(copies);
    preview.startPage = QString::number(fromPage);
    preview.endPage = QString::number(toPage);
    preview.allPages = allPages ? QStringLiteral("1") : QStringLiteral("0");
    preview.command(QStringLiteral("PRINT2PDF"));
    if (preview.IsLoaded())
        preview.Unload();
}

} // namespace kvb
