// One page of the open print job holding a fee invoice or credit note, drawn by the fee
// statement routine the prints install (PrintJobAttachments().PrintDecompteTaxe).
#pragma once

#include "print/job/hooks/feeinvoiceselector.h"

#include <QString>

namespace kvb {

// The invoice of the note, its lines restricted by the selector's dates. A duplicate is marked so.
// Raises error 5 when no statement routine is installed, rather than printing a blank page.
void PrintFeeInvoicePage(qint32 note, const FeeInvoiceSelector& invoice, bool duplicate);

} // namespace kvb
