/*
 * Wraps a drawing callback between the print dialog and the dispatch of the job.
 */
#include "fees/print/dialogprintrun.h"

#include "core/files/progress/progresswindow.h"
#include "print/job/printjob.h"
#include "print/output/dispatch.h"

namespace kvb {

bool RunDialogPrint(const QString& title, const std::function<bool()>& draw)
{
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return false;
    OpenPrintJob(title);
    const bool completed = draw();
    // The job is closed and the progress window unloaded after a stop too; only the dispatch
    // depends on completed.
    ClosePrintJob();
    if (ProgressWindow* progress = InstalledProgressWindow())
        progress->Unload();
    if (completed)
        DispatchPrintJob(answer);
    return completed;
}

} // namespace kvb
