// The rent-management computations that several upgrade steps share: the totals due of leases
// (one grouped query for all), the monthly rent and its duty threshold, and the call line
// appended to a lease.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QHash>
#include <QString>

namespace kvb {

// For every lease NUM that has call lines: the sum of its call lines' MT less what the entries of
// its tenant account (NUMLOC) referring to each line paid, rounded to the amount format.
QHash<qint32, double> LeaseTotalsDue();
// The same for one lease.
double LeaseTotalDue(qint32 numBail);

// Every lease's TOTNORMAL, its rent total as its lots give it.
void UpdateLeaseRentTotals();

// Parameter 76 read as an amount, divided by 12, rounded.
double MonthlyDutyThreshold();

// Adds a call line (ORIGINE 1) after the lease's highest ORDRE.
void AppendCallLine(qint32 numBail, const QString& lib, const QString& code, double mt);

// Sets fields (a "F1=?, F2=?" list) on the lot of the lease's first BAIL_LOT row, when it has one.
void UpdateFirstLotOfLease(qint32 numBail, const QString& assignments, const QList<platform::Variant>& values);

// The months of the lease's rent period; 0 (logged under step, the lease passed over) when its
// periodicity gives none, since its rent cannot be divided by them.
int LeaseMonthsOrLog(qint32 step, int periodicite, const QString& noBail);

} // namespace kvb
