// The land-registry and tax services ("Services DGI") as payees of the payment-details dialog:
// whether the account's popup offers them, and the boxes a chosen service fills.
#pragma once

#include "payments/details/form/paymentdetailsform.h"

#include <QString>

namespace kvb {

// Parameter 241 at 1 and a client account (class "41…") or a general account "4421…"/"4428…".
bool OffersDgiServices(qint32 account);

// The service of the reference database with this code: its IBAN, BIC, RIB, "BANQUE DE FRANCE"
// and name into the bank boxes, its name into the first address and payee lines. The IBAN form
// from EDI version 8.5 except for piece "M". False when the service is not found (only the form
// is chosen then).
bool ApplyDgiServicePayee(const QString& code, const QString& piece, PaymentDetailsForm& form);

} // namespace kvb
