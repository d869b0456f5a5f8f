// The amount field of the transfer dialogs once left: normalised (NormaliseAutoEntryAmount, kind
// 1), held to the dialog's debit threshold (its refusal shown, the field cleared), then written
// back in red when negative.
#pragma once

#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

namespace kvb {

// debitRefusal answers the threshold's message for an amount, "" when allowed.
bool ValidAutoEntryAmountField(QWidget& dialog, QLineEdit& field, const std::function<QString(double)>& debitRefusal);

} // namespace kvb
