// The fee statement and invoice print: one document of one fee note drawn into the page the
// caller has begun (statement, summary, invoice, credit note, duplicate, or the proposal sent to a
// fellow office). It only draws: the caller opens and closes the job and its pages; a full page is
// ended and the next begun here.
#pragma once

#include "print/job/hooks/feeinvoiceselector.h"

namespace kvb {

// definitive: "DEFINITIF" for a statement, " - (DUPLICATA)" for an invoice. summary: the
// emoluments of a statement on one row. A note or client account that does not exist draws
// nothing.
void PrintDecompteTaxe(qint32 noteNum, const FeeInvoiceSelector& invoice, bool definitive, bool summary);

} // namespace kvb
