// The check of one field of the payment-details dialog when it is left and again on "Ok": by the
// field's tag, with the texts trimmed and written back when a rule reformats them.
#pragma once

#include "payments/details/form/paymentdetailsform.h"

#include <QString>

namespace kvb {

struct PaymentCheckContext {
    double mtOri = 0;        // the line amount
    QString entryDate;       // a cheque may not be dated after it without the user's say-so
    bool ediTransfer = false; // the caption names CDCNet-EDI: bank and branch names may be empty
};

// True when the box at index passes its rule. Otherwise message holds the French text to show in
// the "Saisie incorrecte" box, or "" when nothing is to be shown (an automatic label expanded in
// place, or a question the user answered No); the focus then goes back to the box.
bool CheckPaymentField(int index, PaymentDetailsForm& form, const PaymentCheckContext& context, QString& message);

// "*" alone in an instrument amount: the line amount less the other rows 1 and 2 (the star counts 0).
QString InstrumentStarAmount(const PaymentDetailsForm& form, int row, double mtOri);

// The instalment typed: empty or "*" alone gives minus the line amount; otherwise a leading or
// trailing "*" next to "/" or "%" multiplies by the breakdown total, and the formula is evaluated.
QString PartPaymentAmount(const QString& typed, double breakdownTotal, double mtOri);

} // namespace kvb
