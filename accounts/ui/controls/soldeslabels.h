// ShowSoldesCpt: the balance label, the pending-balance label and its caption of a window showing
// an account, for every window that shows one.
#pragma once

#include <QLabel>

namespace kvb {

// The balance and, when the account has held or advance lines, the pending balance in italics with
// its caption and the tooltip that spells the sum out. A negative amount is drawn red.
void ShowSoldesCpt(QLabel* balanceLabel, QLabel* pendingLabel, QLabel* captionLabel, qint32 num, double balance,
                   bool leaveOutAdvance);

// The caption of a balance label, red when the amount it shows is negative, black otherwise.
void SetBalanceCaption(QLabel* label, const QString& caption);

} // namespace kvb
