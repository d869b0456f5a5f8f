#include "print/output/dispatch.h"

#include "platform/uiservices/hourglass.h"
#include "print/job/copyjob.h"
#include "print/output/outputwindows.h"
#include "print/output/printoutput.h"

namespace kvb {

bool DispatchPrintJob(bool preview, int copies, bool allPages, int fromPage, int toPage)
{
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
