#include "tasks/inspection/inspectdates.h"

#include "accounts/fiscalyear/fiscalyeardates.h"
#include "core/records/prefs.h"
#include "core/records/tdbversion.h"
#include "reports/dashboard/tdbvalues.h"

#include <QDate>

namespace kvb {

namespace {

const QString inspectFormat = QStringLiteral("dd/MM/yyyy");

QDate inspectDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), inspectFormat);
}

} // namespace

bool CheckInspectFrom(QString& text, QString& message)
{
    text = text.trimmed();
    if (!CompleteDateCompta(text)) {
        message = QStringLiteral("La date de début est obligatoire");
        return false;
    }
    const QDate day = inspectDate(text);
    if (day > inspectDate(ReadPref(Pref::DateComptable))) {
        message = QStringLiteral("La date de début ne peut être supérieure à la date comptable !");
        return false;
    }
    const QDate start = inspectDate(GetTdbValuesStartDate());
    if (start.isValid() && day < start) {
        message = QStringLiteral("La date de début ne peut être inférieure au ") + start.toString(inspectFormat) + QStringLiteral(" !");
        return false;
    }
    return true;
}

bool CheckInspectTo(QString& text, const QString& from, QString& message)
{
    text = text.trimmed();
    if (!CompleteDateCompta(text)) {
        message = QStringLiteral("La date de fin est obligatoire !");
        return false;
    }
    const QDate day = inspectDate(text);
    const QDate fromDay = inspectDate(from);
    const QDate tdbStart = GetTdbStartDate();
    if (fromDay.isValid() && fromDay < tdbStart && day >= tdbStart) {
        message = QStringLiteral("Procédez en 2 temps :\r\n\r\n- du ") + from.trimmed() + QStringLiteral(" au ") +
                  tdbStart.addDays(-1).toString(inspectFormat) +
                  QStringLiteral(" pour obtenir les valeurs en rapport avec l'ancien tableau de bord,\r\n- du ") +
                  tdbStart.toString(inspectFormat) + QStringLiteral(" au ") + text +
                  QStringLiteral(", pour les valeurs relatives au nouveau tableau de bord.");
        return false;
    }
    if (day > inspectDate(ReadPref(Pref::DateComptable))) {
        message = QStringLiteral("La date de fin ne peut être supérieure à la date comptable !");
        return false;
    }
    return true;
}

} // namespace kvb
