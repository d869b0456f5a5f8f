/*
 * Builds the status-bar hint from the field's index alone, except for instrument amounts, whose
 * hint is worked out from the amounts now in the form.
 */
#include "payments/details/form/paymentfieldhints.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"

namespace kvb {

QString PaymentFieldHint(int index, const PaymentDetailsForm& form, double mtOri)
{
    using namespace dlcr2field;
    if (index == Ord1)
        return QStringLiteral("<*> rependre l'adresse  -  <code*> libellé automatique");
    for (int k = 0; k < 4; ++k) {
        if (index == BreakdownLabel(k))
            return QStringLiteral("<code*> libellé automatique");
    }
    if (index == PartAmount)
        return QStringLiteral("<*fraction> ou <*pourcentage>");
    for (int r = 0; r < 3; ++r) {
        if (index != RowAmount(r))
            continue;
        const auto amount = [&form](int field) { return ParseMt(form.text[size_t(field)]); };
        // Rows 0 and 1 are both subtracted, so adding the field's own amount back cancels its own
        // share: with a line of 100 and rows of 30 and 20, row 0 shows 80.
        const double automatic = mtOri + amount(index) - amount(RowAmount(0)) - amount(RowAmount(1));
        return QStringLiteral("<*> montant automatique : ") + FormatNum(automatic, AmountFormat());
    }
    return QString();
}

} // namespace kvb
