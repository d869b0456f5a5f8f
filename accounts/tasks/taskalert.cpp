/*
 * Holds the date rules of tasks: it turns an alert choice and a typed due date into an alert date,
 * and decides whether a stored date has been reached. Typed text goes through TaskBoxDate and
 * stored values through TaskDateText, both in day/month/year form.
 */
#include "accounts/tasks/taskalert.h"

#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

namespace kvb {

QList<TaskAlertChoice> TaskAlertChoices()
{
    return {{QStringLiteral("normale"), 0},          {QStringLiteral("1 jour avant"), 1},
            {QStringLiteral("2 jours avant"), 2},    {QStringLiteral("3 jours avant"), 3},
            {QStringLiteral("4 jours avant"), 4},    {QStringLiteral("5 jours avant"), 5},
            {QStringLiteral("6 jours avant"), 6},    {QStringLiteral("1 semaine avant"), 11},
            {QStringLiteral("2 semaines avant"), 12}, {QStringLiteral("3 semaines avant"), 13},
            {QStringLiteral("1 mois avant"), 21},    {QStringLiteral("saisir la date"), TaskAlertTyped}};
}

// Code 11 gives index 7; a code not in the list falls back on the first choice.
int TaskAlertChoiceIndex(int code)
{
    const QList<TaskAlertChoice> choices = TaskAlertChoices();
    for (int index = 0; index < choices.size(); ++index) {
        if (choices[index].code == code)
            return index;
    }
    return 0;
}

QDate TaskBoxDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

QString TaskDateText(const platform::Variant& value)
{
    return platform::IsDate(value) ? platform::Format(platform::CDate(value), QStringLiteral("DD/MM/YYYY")) : QString();
}

TaskAlertDate ApplyTaskAlertRule(int code, const QString& dueText)
{
    const QDate due = TaskBoxDate(dueText);
    if (!due.isValid())
        return {};
    // The tens of the code choose the unit and the last digit the count. For a due date of
    // 10/03/2025, code 3 gives 07/03/2025, code 12 gives 24/02/2025 and code 21 gives 10/02/2025.
    // Qt shortens a month step to the last day that exists, so 31/03/2025 with code 21 gives
    // 28/02/2025. Code 0 keeps the due date.
    QDate alert = due;
    if (code >= 1 && code <= 9)
        alert = due.addDays(-code);
    else if (code >= 11 && code <= 19)
        alert = due.addDays(-7 * (code - 10));
    else if (code >= 21 && code <= 29)
        alert = due.addMonths(-(code - 20));
    return {alert.toString(QStringLiteral("dd/MM/yyyy")), code == TaskAlertTyped};
}

QString TaskRefText(const QString& auteur, const QString& resp)
{
    if (resp.isEmpty())
        return auteur;
    return auteur.isEmpty() ? resp : auteur + u'/' + resp;
}

bool TaskDateReached(const platform::Variant& value, const QDate& today)
{
    // Whole days are compared, so a time stored with the date does not delay it; a value that is
    // no date is never reached.
    return platform::IsDate(value)
           && platform::DateOfSerial(platform::CDate(value).dateSerial()) <= today;
}

} // namespace kvb
