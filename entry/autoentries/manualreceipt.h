// The number of the manual receipt the CDC gets for a matter closing when the receipts journal
// prints no receipts, asked in the shared question dialog.
#pragma once

#include <QString>

namespace kvb {

// "Reçu manuel destiné à la CDC": up to 8 characters, no cancelling; the text as typed.
QString AskManualCdcReceipt();

} // namespace kvb
