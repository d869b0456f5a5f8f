// The documents that ClosePrintJob appends when the print dialog asked for attachments: the
// account's statement or edition, the fee statements of the chosen fee notes and duplicates of
// their invoices. Those documents are drawn by the reports and the fee notes, which sit above the
// print engine: they install their routines here when the program starts.
#pragma once

#include "print/job/hooks/feeinvoiceselector.h"

#include <QString>
#include <functional>

namespace kvb {

struct PrintJobAttachmentRoutines {
    // PrintCptStatement appending to the current job: the account's NUM, archive years included,
    // a statement (true) or an edition, and the VISU_REPORT value.
    std::function<void(qint32 cptNum, bool includeArchive, bool statement, double reportValue)> PrintCptStatement;
    // PrintDecompteTaxe on the current page: fee note, the invoice or the statement, definitive
    // (a duplicate for an invoice), summary.
    std::function<void(qint32 feeNum, const FeeInvoiceSelector& invoice, bool definitive, bool summary)>
        PrintDecompteTaxe;
    // Shows and refreshes the text of the progress window when it is loaded.
    std::function<void(const QString& text)> ShowProgressText;
};

PrintJobAttachmentRoutines& PrintJobAttachments();

// Appends the requested documents to the current job (ClosePrintJob, step 1). A document whose
// routine is not installed raises error 5 rather than leaving it out unseen.
void AppendPrintJobAttachments();

} // namespace kvb
