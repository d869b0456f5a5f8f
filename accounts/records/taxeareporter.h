// Fee lines invoiced but not yet carried into the accounts (lines numbered after parameter 32 with
// an invoice number, not marked to stay out): the prints of accounts warn that they leave them out.
#pragma once

#include <QtGlobal>

namespace kvb {

// account: a CPT NUM, or 0 for any account.
bool HasTaxeAReporter(qint32 account);

} // namespace kvb
