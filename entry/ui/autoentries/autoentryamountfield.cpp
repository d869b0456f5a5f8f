#include "entry/ui/autoentries/autoentryamountfield.h"

#include "core/amounts/amounts.h"
#include "core/ui/forms/controls/saisieincorrecte.h"
#include "entry/autoentries/autoentryamount.h"

#include <QLineEdit>

namespace kvb {

bool ValidAutoEntryAmountField(QWidget& dialog, QLineEdit& field, const std::function<QString(double)>& debitRefusal)
{
    const std::optional<QString> amount = NormaliseAutoEntryAmount(field.text(), 1);
    if (!amount)
        return false;
    const QString refusal = debitRefusal(ParseMt(*amount));
    if (!refusal.isEmpty()) {
        MsgSaisieIncorrecteOn(refusal, dialog);
        field.clear();
        return false;
    }
    field.setText(*amount);
    field.setStyleSheet(ParseMt(*amount) < 0 ? QStringLiteral("color: red") : QString());
    return true;
}

} // namespace kvb
