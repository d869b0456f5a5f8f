#include "print/output/dispatch.h"

#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "print/job/outputs/copyjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/output/outputwindows.h"
#include "print/output/printoutput.h"
#include "print/output/printoutputrequests.h"

#include <QFile>
#include <optional>

namespace kvb {

namespace {

// The closed job holds no page: its title, else nothing.
std::optional<QString> dispatchEmptyJobTitle()
{
    const QString path = PrintJobEngine().JobPath;
    if (path.isEmpty() || !QFile::exists(platform::MapPath(path)))
        return std::nullopt;
    const PrintJobHeader header = ReadPrintJobFileHeader(path);
    if (header.PageCount > 0)
        return std::nullopt;
    return header.Title;
}

} // namespace

void SayNothingToPrint(const QString& title)
{
    platform::ui::SetHourglass(false);
    platform::ui::MsgBox(QStringLiteral("Il n'y a rien à imprimer."), platform::ui::vbInformation, title);
}

bool DispatchPrintJob(bool preview, int copies, bool allPages, int fromPage, int toPage)
{
    // A blank preview or an empty file would say nothing of why: the user is told instead, and
    // the requests made for this print end with it.
    if (const std::optional<QString> emptyTitle = dispatchEmptyJobTitle()) {
        SayNothingToPrint(*emptyTitle);
        PrintOutputRequests& requests = OutputRequests();
        requests.DeferRequested = false;
        requests.PdfRequested = false;
        requests.MailRequested = false;
        return false;
    }
    if (!preview) {
        OutputPrintJob(copies, allPages, fromPage, toPage);
        platform::ui::SetHourglass(false);
        return false;
    }
    if (!allPages)
        CutPrintJobRange(QStringLiteral("Prévisualisation"), fromPage, toPage);
    return InstalledOutputWindows().ShowPreview();
}

bool DispatchPrintJob(const PrintDialogAnswer& answer)
{
    return DispatchPrintJob(answer.preview, answer.copies, answer.allPages, answer.fromPage, answer.toPage);
}

} // namespace kvb
