// Where the next closed job goes besides the printer: the one-shot requests the print dialog
// leaves (defer, PDF, e-mail) and those features set around a print. The output stage reads and
// clears them.
#pragma once

#include <QString>

namespace kvb {

struct PrintOutputRequests {
    bool DeferRequested = false;
    bool PdfRequested = false;
    bool MailRequested = false;
    // The PDF made from page pictures instead of the records.
    bool PdfPagesRequested = false;
    // The PDF saved under this name without asking; "" asks.
    QString PdfTargetName;
    // The e-mail fields, set by the letter editors before printing.
    QString MailTo;
    QString MailSubject;
    QString MailBody;
    // The progress window is neither shown by the print loop nor made topmost.
    bool ProgressNotTopmost = false;
    // The print dialog offers no "Différer" (a print from a modal window).
    bool DeferHidden = false;
};

PrintOutputRequests& OutputRequests();

} // namespace kvb
