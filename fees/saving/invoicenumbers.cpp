#include "fees/saving/invoicenumbers.h"

#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"

#include <algorithm>

namespace kvb {

QString FeeInvoiceNumber(QChar letter, qint64 value)
{
    return letter + QString::number(value).rightJustified(5, QLatin1Char('0'));
}

QString IssueFeeInvoiceNumber(bool creditNote)
{
    const Pref counter = creditNote ? Pref(7) : Pref(6); // "dernier numéro d'AVOIR" / "de FACTURE"
    // A counter emptied or below zero by hand still starts at 1: number 0 is never issued.
    const qint64 next = std::max<qint64>(static_cast<qint64>(platform::Val(ReadPref(counter))) + 1, 1);
    WritePref(counter, QString::number(next));
    return FeeInvoiceNumber(creditNote ? QLatin1Char('A') : QLatin1Char('F'), next);
}

} // namespace kvb
