// The reminder-fee invoice a receipt raises when it pays reminder fees: the fee and its VAT taken
// out of the amount paid, charged to the tenant under a rent-management invoice number, credited
// to the fee income and collected-VAT accounts, and the CRPCEN contribution on the fee. A
// negative total (a cancelled receipt) gives a credit note.
#pragma once

#include "rents/collection/posting/collectioncontext.h"

namespace kvb::rents {

struct ReminderFeeAmounts {
    double net = 0; // HT
    double vat = 0;
};

// HT0 = R / (1 + t) rounded, VAT = HT0 × t rounded, HT = R − VAT rounded.
ReminderFeeAmounts SplitReminderFees(double total, double vatRate);

// Writes the invoice of the rounded total R; returns its number.
QString PostReminderFeeInvoice(CollectionContext& context, double total);

} // namespace kvb::rents
