#include "entry/autoentries/autoentryamount.h"

#include "accounts/labels/labelheads.h"
#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/users/currentuser.h"

#include <cmath>

namespace kvb {

namespace {

std::optional<QString> autoentryamountNormalise(QString text, int kind, double factor)
{
    if (text.endsWith(QLatin1Char('-')) || text.endsWith(QLatin1Char('_')))
        text = QLatin1Char('-') + text.chopped(1);
    const double amount = ParseMt(text) * factor;
    if (std::fabs(amount) > MaxMtAllowed(kind))
        return std::nullopt;
    if (amount == 0 && text != QLatin1String("0") && text != QLatin1String("0,00"))
        return std::nullopt;
    return FormatNum(amount, AmountFormat());
}

} // namespace

std::optional<QString> NormaliseAutoEntryAmount(const QString& typed, int kind)
{
    return autoentryamountNormalise(typed.trimmed(), kind, 1);
}

std::optional<QString> ValidMtBoxAmount(const QString& typed)
{
    QString text = typed.trimmed();
    const double factor = TakeOtherCurrencyLetter(text) ? Settings().CounterValueRate : 1;
    return autoentryamountNormalise(text, 2, factor);
}

QString DebitThresholdRefusal(double debited)
{
    const double limit = CurrentUser().SEUILDEBIT;
    if (CurrentUser().PROFIL != 5 || debited >= -limit)
        return QString();
    return QStringLiteral("Vos droits d'accès n'autorisent pas une saisie rendant un client débiteur de plus de ")
        + FormatNum(limit, AmountFormat()) + QLatin1Char(' ') + Settings().BookCurrency + QStringLiteral(" !");
}

} // namespace kvb
