// What the transfer-request windows share in their boxes: a balance shown red when it warns, the
// account history of the debited account, and the message of a refused account.
#pragma once

#include <QString>

class QLineEdit;

namespace kvb {

// The amount (FormatMtDC with parameter 222 "Saisie DC" at 1), red when red.
void ShowRequestBalance(QLineEdit& box, double value, bool red);
bool RequestBalanceRed(const QLineEdit& box);

// A message of the account check, in a warning box titled "Attention"; nothing when empty.
void ShowRequestBoxMessage(const QString& message);

// "Consulter...": the pointing window on the account, in consultation, captioned with the box.
void OpenRequestAccountHistory(qint32 num, const QString& caption);

} // namespace kvb
