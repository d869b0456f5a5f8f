// The invoicing periods and dates of a farm lease, from its periodicity, its invoicing months
// (MOISFACT) and days (JOURSFACT): the period a date belongs to, the invoicing date of a period,
// the invoicing year that ends in a period's year, and whether a period closes its year. Periods
// are written "MM/YYYY", dates "DD/MM/YYYY".
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The invoicing period of the lease that the date's month belongs to: the date's own month when
// it is an invoicing month, else the last invoicing month before it in the list's order, in the
// date's year or, when none lies before it, in the year before.
QString GetPeriodeFactFerm(int perfact, const QString& moisFact, const QString& date);

// The invoicing date of the period: the day given at the month's place in joursFact, or when it
// is missing or 0 the default day of the month (parameters 121 to 132), two digits; "" when the
// period's month is not one of moisFact's.
QString GetDateFactFerm(const QString& moisFact, const QString& joursFact, const QString& period);

struct InvoicingYear {
    QString first; // "MM/YYYY"
    QString last;  // "MM/YYYY"
};

// The invoicing year whose last month falls in the period's year: from the first invoicing month
// (in the year before when the months wrap past December) to the last one.
InvoicingYear InvoicingYearWindow(const QStringList& months, const QString& period);

// The period is the last one of its invoicing year: its month is the last invoicing month.
bool IsLastInvoicingPeriod(const QStringList& months, const QString& period);

} // namespace kvb
