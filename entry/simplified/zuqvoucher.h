// The voucher ("Pièce") of a simplified operation on the panel (ValidPIECE): a leading "R" is a
// receipt, "L" a letter-cheque, "V" a transfer. Their payment details are loaded from the account
// that pays or is paid, the next number is taken for "L*" and "R*", the printer and the layout a
// bare "R" or "L" will print with are checked, and any numbered piece is written on six digits.
#pragma once

#include "entry/simplified/zuqoperation.h"
#include "entry/simplified/zuqpayment.h"

#include <QString>

namespace kvb {

// ValidPIECE: the piece upper-cased, trimmed and numbered; the questions (a plain piece on a bank
// account, a cancelling entry) are asked through the dialog service. False with the French message
// to show, or with none when the user answered No.
bool ValidZuqPiece(QString& piece, const ZuqOperation& operation, ZuqPayment& payment, QString& message);

// A piece of the three kinds followed by a number: the letter and the number on six digits
// (R45 becomes R000045); any other piece unchanged.
QString ZuqNumberedPiece(const QString& piece);

} // namespace kvb
