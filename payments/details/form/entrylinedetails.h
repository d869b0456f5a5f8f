// An entry grid line's payment details handed to the payment-details dialog and taken back from it.
#pragma once

#include "entry/posting/postingline.h"
#include "payments/details/form/paymentdetailsrequest.h"

namespace kvb {

// The request for a line: its values, the layout, the amount text, its index in the grid.
PaymentDetailsRequest PaymentRequestFromLine(const PostingLine& line, const QString& layout, const QString& amountText,
                                             int lineIndex);

// The accepted values back into the line, and the amount text the dialog may have changed.
void StorePaymentRequestInLine(const PaymentDetailsRequest& request, PostingLine& line, QString& amountText);

} // namespace kvb
