// The rules every task editor shares: the alert choices and the alert date they give, the
// reference text of a task (author and recipient), and whether a date has come.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

// An entry of the alert combo and the code stored in INDICALERTE.
struct TaskAlertChoice {
    QString caption;
    int code = 0;
};

// "normale" (0), "1 jour avant" … "6 jours avant" (1-6), "1 semaine avant" … "3 semaines
// avant" (11-13), "1 mois avant" (21), "saisir la date" (99), in the combo's order.
QList<TaskAlertChoice> TaskAlertChoices();
// The combo index of a code; 0 ("normale") for a code the combo does not hold.
int TaskAlertChoiceIndex(int code);

constexpr int TaskAlertTyped = 99;

// What the alert-date box shows once the rule has run for the due-date text.
struct TaskAlertDate {
    QString text;       // "DD/MM/YYYY", or "" when the due date is not a date
    bool typed = false; // the box is open for typing ("saisir la date" with a due date)
};

// The alert-date rule: code 0 the due date, 1-9 that many days before, 11-19 weeks before,
// 21-29 calendar months before (the day clamped to the month's end), 99 the due date as a
// starting value to type over.
TaskAlertDate ApplyTaskAlertRule(int code, const QString& dueText);

// A box's "DD/MM/YYYY" text as a date; invalid for anything else.
QDate TaskBoxDate(const QString& text);
// A stored date written "DD/MM/YYYY", "" when the field holds none.
QString TaskDateText(const platform::Variant& value);

// AUTEUR, "/" and RESP when both are set, else the one that is.
QString TaskRefText(const QString& auteur, const QString& resp);

// The day of value has come (compared on the day); false when value holds no date.
bool TaskDateReached(const platform::Variant& value, const QDate& today);

} // namespace kvb
