// When a model entry falls due. The reference date is the model's last use (DTUTILSYS), or 1
// January of the current year when it was never used; a model is due from its limit date on,
// until it is used again or its alert is dismissed.
#pragma once

#include "entry/models/modelrecord.h"

#include <QDate>
#include <QString>

namespace kvb {

// The first day after dUtil (not dUtil itself) whose day of the month is iJour; months without
// that day are passed over. A day outside 1-31 never comes: an invalid date.
QDate CalclDateLimMois(const QDate& dUtil, int iJour);

// The date "JJ/MM" in the given year; a day the month lacks is lowered one by one down to 28
// (31/04 gives 30 April, 29/02 28 February in a common year). Invalid when sJour is empty or
// never makes a date.
QDate CalcDateLimTrimestre(const QString& sJour, int year);

struct ModelDue {
    bool due = false;
    QDate limit; // the last limit date computed
};

// Whether the model is due today.
ModelDue ModelDueOn(const ModelRecord& model, const QDate& today);

// "Alerte le ...": the alert days or dates of the model, "" when it has none.
QString ModelAlertText(const ModelRecord& model);

} // namespace kvb
