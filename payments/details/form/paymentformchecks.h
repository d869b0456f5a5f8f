// The checks of the whole payment-details form on "Ok" that go beyond one field: the RIB form an
// EDI version no longer takes, the SEPA country of an EDI transfer, the instruments' total and the
// letter-cheque's breakdown against the line amount.
#pragma once

#include "payments/details/form/paymentdetailsform.h"

#include <QString>

namespace kvb {

// The refusal of the RIB form for an EDI transfer ("E" from version 8.5, "M" from 9.2); "" when allowed.
QString RibFormRefusal(const QString& piece, bool ibanForm);

// An "E" transfer from version 8.5 goes only to an IBAN of the SEPA zone.
bool EdiCountryRefused(const QString& piece, const QString& iban);

// When the instruments of a mode other than cash do not add up to the line amount: "Le total des
// chèques est de …" (without the question the caller adds); "" when they do.
QString InstrumentsTotalMismatch(const PaymentDetailsForm& form, double mtOri, const QString& currency);

// The letter-cheque's breakdown (the instalment when ticked, else the breakdown total) against
// the line amount: "" when it is 0 or matches; otherwise the French text, for the print dialog
// (which only warns) or for the entry (which offers to take the cheque's amount).
QString BreakdownMismatch(const PaymentDetailsForm& form, double mtOri, const QString& currency, bool fromPrintDialog);
// The reference amount of that check.
double BreakdownReference(const PaymentDetailsForm& form);

} // namespace kvb
