#include "rents/managementfees/invoicenumbering.h"

#include "core/records/prefs/prefs.h"
#include "fees/saving/invoicenumbers.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

QString NextNumFact(double amount, bool advance)
{
    const bool creditNote = amount < 0;
    if (!advance)
        return IssueFeeInvoiceNumber(creditNote);
    const Pref counter = creditNote ? Pref(229) : Pref(228); // "n° avoir/facture en saisie d'avance"
    const qint64 current = static_cast<qint64>(platform::Val(ReadPref(counter)));
    WritePref(counter, QString::number(current + 1));
    const qint64 shown = ((current + 1) % 1000 + 1000) % 1000;
    return (creditNote ? QStringLiteral("A") : QStringLiteral("F")) + QString::number(shown).rightJustified(3, u'0')
           + QStringLiteral("AV");
}

} // namespace kvb
