/*
 * Recognises amounts typed in the other currency and converts them, taking both the letter and the
 * rate from the settings.
 */
#include "core/amounts/othercurrency.h"

#include "core/amounts/amounts.h"
#include "core/settings/globalsettings.h"

namespace kvb {

bool TakeOtherCurrencyLetter(QString& typed)
{
    const QString letter = Settings().OtherCurrencyLetter;
    if (letter.isEmpty())
        return false;
    // The start is tried first and one letter at most is removed: with "F", "F100F" becomes
    // "100F".
    if (typed.startsWith(letter, Qt::CaseInsensitive)) {
        typed.remove(0, letter.size());
        return true;
    }
    if (typed.endsWith(letter, Qt::CaseInsensitive)) {
        typed.chop(letter.size());
        return true;
    }
    return false;
}

double OtherCurrencyToBooks(double amount)
{
    return RoundMtFormat(amount * Settings().CounterValueRate, 0);
}

} // namespace kvb
