// The call lines of a lease as its due-notice page shows and edits them: the stored lines with
// what the tenant paid on each (one grouped query) and the tenant's excess as a first line never
// stored; the rules of a typed code (month completion, the "OM" label, the month regeneration).
#pragma once

#include "rents/lease/leaseform.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

// The code and label of the excess line, and its origin.
constexpr int ExcessLineOrigin = 999;

// The tenant's excess: the account's balance (credit − debit) less the receipts still under
// their cashing delay, old-currency ones converted.
double TenantExcess(qint32 tenant);

// AppelFondsLoad: the excess line first (when at least 0,01), then the lease's APPELS rows in NUM
// order with "Mt RECU" and "Solde"; BAIL.TOTECH is brought in line with what remains due on the
// call lines (the excess line left out).
QList<LeaseCallLine> LoadCallLines(qint32 lease, qint32 tenant, double* excess = nullptr);

// The sum of the "Solde" column.
double CallLinesTotal(const QList<LeaseCallLine>& lines);

// "Solde" = "Mt DU" − "Mt RECU", blank under 0,01.
void RecomputeBalance(LeaseCallLine& line);

// "Mt DU" typed: False for an amount over 99 999,99; otherwise the text in the amount format
// (blank under 0,01).
bool AcceptCallAmount(QString& text);

// The months (two digits) of the rent periods holding the due date and the next call date.
void CallPeriodMonths(qint32 lease, const QString& dueDate, const QString& nextDueDate, QString& m1, QString& m2);

// A code or label ending in "**" (next period's month) or "*" (this period's month), whose
// leading number reads 0, completed; other texts, and "*" alone, unchanged.
QString CompleteCallMonth(const QString& text, const QString& m1, const QString& m2);

// The month (1–12) of a code typed as two digits and "*" ("07*"); 0 for any other code.
int RegenerationMonth(const QString& code);

// From the due date back one month at a time until its month is month: the date of the call to
// make again; "" when the due date is not a date.
QString RegenerationDate(const QString& dueDate, int month);

// The label a line coded "OM" without label gets: "ORDURES MENAGERES " and the due date's year.
QString HouseholdWasteLabel(const QString& dueDate);

// The code belongs to one of the due-code families.
bool IsCallCode(const QString& code);

} // namespace kvb
