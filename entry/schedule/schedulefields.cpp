/*
 * Checks the schedule's fields one at a time, each function handing back a refusal text or an
 * empty string, and only the due date is rewritten in place.
 */
#include "entry/schedule/schedulefields.h"

#include "core/amounts/exercicedate.h"
#include "core/bank/details/ribkey.h"
#include "core/records/prefs/prefs.h"
#include "core/users/accessrights.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

QString CheckScheduleDueDate(QString& text)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("La date est obligatoire !");
    // Working on a copy leaves the typed text as it was when the date is refused.
    QString date = text.trimmed();
    if (!IsDateInExercice(date))
        return QStringLiteral("Date invalide !");
    text = date;
    return QString();
}

QString CheckSchedulePaymentKind(const QString& kind)
{
    if (kind != QLatin1String("L") && kind != QLatin1String("V") && kind != QLatin1String("E") && kind != QLatin1String("P"))
        return QStringLiteral("Saisir obligatoirement le mode de règlement 'L', 'V', 'E' ou 'P'");
    if (kind != QLatin1String("E"))
        return QString();
    // Only "E" gets this far. The subscription is tested before the user's right, so its refusal
    // is the one shown when both are lacking.
    if (platform::Val(ReadPref(Pref::AbonneCdcnetEdi).trimmed()) == 0)
        return QStringLiteral("Vous n'êtes abonné EDI/CDC !");
    if (!HasEdiRight(1))
        return QStringLiteral("Vous n'êtes pas autorisé à saisir des virements EDI/CDC !");
    return QString();
}

QString CheckScheduleChequeLine(const QString& text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("L'adresse et l'ordre sont obligatoires !") : QString();
}

QString CheckScheduleBankField(const QString& text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("Les coordonnées bancaires sont obligatoires !") : QString();
}

QString CheckScheduleRibKey(const QString& bank, const QString& branch, const QString& account, const QString& key)
{
    const QString missing = CheckScheduleBankField(key);
    if (!missing.isEmpty())
        return missing;
    // The three parts are joined as they stand; only the typed key is trimmed, and the two keys
    // are compared as text.
    return CalcRibKey(bank + branch + account) == key.trimmed() ? QString() : QStringLiteral("Clé RIB invalide !");
}

} // namespace kvb
