/*
 * Turns a typed amount into text in the amounts format, or into nothing when it is refused, and
 * words the refusal for an entry that exceeds a user's debit threshold. The two box functions take
 * the other currency's letter off first and end in the same normaliser, but ValidMtBoxAmount
 * converts before the bound is tested and NormaliseOtherCurrencyBoxAmount only afterwards.
 */
#include "entry/autoentries/autoentryamount.h"

#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/users/currentuser.h"

#include <cmath>

namespace kvb {

namespace {

std::optional<QString> autoentryamountNormalise(QString text, int kind, bool otherCurrency)
{
    // "12,50-" and "12,50_" both become "-12,50" before parsing.
    if (text.endsWith(QLatin1Char('-')) || text.endsWith(QLatin1Char('_')))
        text = QLatin1Char('-') + text.chopped(1);
    const double amount = otherCurrency ? OtherCurrencyToBooks(ParseMt(text)) : ParseMt(text);
    if (std::fabs(amount) > MaxMtAllowed(kind))
        return std::nullopt;
    // An unreadable text parses as 0, so a zero counts as typed only in these two spellings.
    if (amount == 0 && text != QLatin1String("0") && text != QLatin1String("0,00"))
        return std::nullopt;
    return FormatNum(amount, AmountFormat());
}

} // namespace

std::optional<QString> NormaliseAutoEntryAmount(const QString& typed, int kind)
{
    return autoentryamountNormalise(typed.trimmed(), kind, false);
}

std::optional<OtherCurrencyBoxAmount> NormaliseOtherCurrencyBoxAmount(const QString& typed, int kind)
{
    QString text = typed.trimmed();
    const bool otherCurrency = TakeOtherCurrencyLetter(text);
    const std::optional<QString> amount = NormaliseAutoEntryAmount(text, kind);
    if (!amount)
        return std::nullopt;
    if (!otherCurrency)
        return OtherCurrencyBoxAmount{*amount, QString()};
    // The prefix keeps the amount as typed; only the shown value is converted.
    return OtherCurrencyBoxAmount{FormatNum(OtherCurrencyToBooks(ParseMt(*amount)), AmountFormat()),
                                  Settings().OtherCurrencyLetter + *amount + QLatin1Char('/')};
}

std::optional<QString> ValidMtBoxAmount(const QString& typed)
{
    QString text = typed.trimmed();
    const bool otherCurrency = TakeOtherCurrencyLetter(text);
    return autoentryamountNormalise(text, 2, otherCurrency);
}

QString DebitThresholdRefusal(double debited)
{
    const double limit = CurrentUser().SEUILDEBIT;
    // The limit itself is allowed: with 500, a balance of -500 passes and -501 is refused.
    if (CurrentUser().PROFIL != 5 || debited >= -limit)
        return QString();
    return QStringLiteral("Vos droits d'accès n'autorisent pas une saisie rendant un client débiteur de plus de ")
        + FormatNum(limit, AmountFormat()) + QLatin1Char(' ') + Settings().BookCurrency + QStringLiteral(" !");
}

} // namespace kvb
