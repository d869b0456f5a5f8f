// SaisieInfosPiece: the payment details of one payment line asked in the window "Informations
// complémentaires" and handed back to the caller, with the duplicate-transfer question.
#pragma once

#include "payments/details/form/paymentdetailsrequest.h"

namespace kvb {

// 1 accepted (the request holds the edited values), 0 refused or cancelled (the request as it
// was), -1 "Fiche compte..." (the caller opens the account's record).
int SaisieInfosPiece(PaymentDetailsRequest& request);

// Installs the dialog as the entry grid's payment-details dialog.
void InstallPaymentDetailsWindow();

} // namespace kvb
