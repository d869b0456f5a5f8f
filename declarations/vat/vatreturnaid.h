// "Aide à la déclaration TVA": one month (or a date range) of the books analysed for the VAT
// return. The deductible VAT line by line, grouped by the rate its label gives, with a recap by
// rate against the balances of the deductible accounts; then the collected VAT from the revenue
// accounts, the fee notes and the collected VAT accounts. LastVatAidResults() keeps the figures
// the CA3 form takes.
#pragma once

#include <QString>

namespace kvb::declarations {

// month 1 to 12: that month of the accounting year; 0: fromDate to toDate ("DD/MM/YYYY").
// ownJob: ask the print dialog, open, close and send a job of its own; otherwise draw into the
// caller's open job. Always true. A label "TVA 5,50*…" is rewritten "TVA5,50*…" in the whole
// table first, and the user's SELTMP rows hold the lines found by rate.
bool PrintDeclTVAAide(int month, bool ownJob, const QString& fromDate = {}, const QString& toDate = {});

} // namespace kvb::declarations
