#include "tasks/followup/followperiod.h"

#include "accounts/fiscalyear/fiscalyeardates.h"
#include "core/records/prefs/prefs.h"
#include "core/records/books/tdbversion.h"
#include "reports/dashboard/tdbvalues.h"

#include <QDate>

namespace kvb {

namespace {

const QString followFormat = QStringLiteral("dd/MM/yyyy");

QDate followDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), followFormat);
}

} // namespace

bool CheckFollowUpFrom(QString& text, QString& message)
{
    text = text.trimmed();
    if (!CompleteDateCompta(text)) {
        message = QStringLiteral("La date de début est obligatoire");
        return false;
    }
    const QDate day = followDate(text);
    if (day > followDate(ReadPref(Pref::DateComptable))) {
        message = QStringLiteral("La date de début ne peut être supérieure à la date comptable !");
        return false;
    }
    const QDate start = followDate(GetTdbValuesStartDate());
    if (start.isValid() && day < start) {
        message = QStringLiteral("La date de début ne peut être inférieure au ") + start.toString(followFormat) + QStringLiteral(" !");
        return false;
    }
    return true;
}

bool CheckFollowUpTo(QString& text, const QString& from, QString& message)
{
    text = text.trimmed();
    if (!CompleteDateCompta(text)) {
        message = QStringLiteral("La date de fin est obligatoire !");
        return false;
    }
    const QDate day = followDate(text);
    const QDate fromDay = followDate(from);
    const QDate tdbStart = GetTdbStartDate();
    if (fromDay.isValid() && fromDay < tdbStart && day >= tdbStart) {
        message = QStringLiteral("Procédez en 2 temps :\r\n\r\n- du ") + from.trimmed() + QStringLiteral(" au ") +
                  tdbStart.addDays(-1).toString(followFormat) +
                  QStringLiteral(" pour obtenir les valeurs en rapport avec l'ancien tableau de bord,\r\n- du ") +
                  tdbStart.toString(followFormat) + QStringLiteral(" au ") + text +
                  QStringLiteral(", pour les valeurs relatives au nouveau tableau de bord.");
        return false;
    }
    if (day > followDate(ReadPref(Pref::DateComptable))) {
        message = QStringLiteral("La date de fin ne peut être supérieure à la date comptable !");
        return false;
    }
    return true;
}

} // namespace kvb
