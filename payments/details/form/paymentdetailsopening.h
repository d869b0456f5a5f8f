// What is settled before the payment-details dialog shows: the refusals (a missing layout, an
// office or a journal or a user that may not make CDCNet-EDI transfers), the piece and entry date
// the print dialog carries, the amount and currency of the line, the caption and the default mode.
#pragma once

#include "payments/details/form/paymentdetailsrequest.h"

#include <QString>

namespace kvb {

// "ILCR/" + entry date (10 characters) + "/" + kind, as the print dialog passes the piece: the kind
// and the date. False, nothing changed, for any other piece.
bool StripPrintDialogPiece(QString& piece, QString& entryDate);

// Shows the refusal and answers False when the dialog may not open for the piece: the layout file
// missing from the layout folder ("V", "E", "M" need none); for "E" and "M" an office that does not
// subscribe to CDCNet-EDI, a journal without complete CDC bank details (from the entry window), a
// user without the right to enter EDI transfers.
bool PaymentDetailsMayOpen(const PaymentDetailsRequest& request, bool fromEntryWindow);

// The amount the dialog checks against and its currency: the other-currency amount the label
// carries in front, or the line amount in the books' currency.
struct PaymentAmount {
    double mtOri = 0;
    QString currency;
};
PaymentAmount PaymentLineAmount(const QString& label, const QString& amountText);

// The window's caption for the kind; the transfer's bank details may not be changed (lockedBank),
// and an "M" line after the first of its grid is a list.
QString PaymentDetailsCaption(const QString& piece, const PaymentAmount& amount, bool lockedBank, bool listLine);

// The mode the entry window proposes for a line: 0 cash journal "01", 1 the cheque journals
// (parameters 65 and 161), 3 the card journal (parameter 312), 2 any other; -1 a financial
// account (number beginning "5") on an EDI piece.
int DefaultPaymentModeIndex(const QString& journal, const QString& accountNumber, const QString& piece);

} // namespace kvb
