#include "print/output/printrtf.h"

#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "print/render/renderrtf.h"
#include "platform/os/encodings/windows1252.h"

namespace kvb {

namespace {

// The text area of a portrait page, in page units (15 twips each).
constexpr PrintJobRect printrtfArea{20, 20, 720, 1040};
constexpr int printrtfTwipsPerUnit = 15;

} // namespace

bool PrintRtfText(const QString& title, const QByteArray& rtf)
{
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return false;
    const QList<int> starts = RtfPageStarts(rtf, (printrtfArea.Right - printrtfArea.Left) * printrtfTwipsPerUnit,
                                            (printrtfArea.Bottom - printrtfArea.Top) * printrtfTwipsPerUnit);
    const QString text = platform::DecodeWindows1252(rtf);
    OpenPrintJob(title);
    for (int page = 0; page < starts.size(); ++page) {
        NewPrintPage();
        PrintJobRtf(printrtfArea, text, starts[page], page + 1 < starts.size() ? starts[page + 1] : -1);
        EndPrintPage();
    }
    ClosePrintJob();
    DispatchPrintJob(answer);
    return true;
}

} // namespace kvb
