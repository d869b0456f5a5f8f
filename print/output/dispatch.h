// The last step of every print: the closed job goes where the print dialog answered, to the
// preview window or to the output stage.
#pragma once

#include "print/output/printdialog.h"

namespace kvb {

// With preview: the job cut to the page range when one was chosen (toPage >= fromPage), then
// shown; true when the user printed from the preview. Without: OutputPrintJob, false. A job
// without a page goes nowhere: SayNothingToPrint tells the user, false.
bool DispatchPrintJob(bool preview, int copies, bool allPages, int fromPage, int toPage);

// The same with the dialog's answer.
bool DispatchPrintJob(const PrintDialogAnswer& answer);

// "Il n'y a rien à imprimer.", titled with the print's title: a print that found nothing to
// lay out says so instead of a blank preview or an empty file.
void SayNothingToPrint(const QString& title);

} // namespace kvb
