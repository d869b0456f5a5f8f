// The status-bar hints of the payment-details dialog's fields, shown as the user enters them.
#pragma once

#include "payments/details/form/paymentdetailsform.h"

#include <QString>

namespace kvb {

// The hint of field index, "" for a field without one (the bar is cleared). An instrument amount
// tells what "*" would give there: the line amount plus this field's amount less rows 1 and 2.
QString PaymentFieldHint(int index, const PaymentDetailsForm& form, double mtOri);

} // namespace kvb
