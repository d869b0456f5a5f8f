#include "fees/saving/feeinvoicepage.h"

#include "platform/vb/variant/error.h"
#include "print/job/printjob.h"
#include "print/job/outputs/printjobattachments.h"

namespace kvb {

void PrintFeeInvoicePage(qint32 note, const FeeInvoiceSelector& invoice, bool duplicate)
{
    const auto& statement = PrintJobAttachments().PrintDecompteTaxe;
    if (!statement)
        throw platform::Error(5, QStringLiteral("L'impression des factures n'est pas disponible."));
    NewPrintPage();
    statement(note, invoice, duplicate, false);
    EndPrintPage();
}

} // namespace kvb
