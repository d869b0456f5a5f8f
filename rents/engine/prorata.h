// The part of a period's amount that a lease owes for a cut period: the first, the second when it
// is the prorated one, and the last.
#pragma once

#include "core/leases/rentcalendar.h"

#include <QDate>

namespace kvb {

// ProrataPeriode: the amount for the days of the period of callDate that the lease covers, in the
// amount format; unchanged for a whole period or a lease without months. The caller may impose
// the period by giving both start and end. Days are counted exactly, or as months of 30 days
// when the rent settings say so.
double ProrataPeriode(double amount, const LeaseCalendar& lease, const QDate& callDate, const QDate& start = {},
                      const QDate& end = {});

// The days of the period a call covers, worked out once for every amount of the call:
// Apply(amount) is ProrataPeriode(amount, …) with the same lease, date and period.
struct PeriodProrata {
    bool cut = false;
    double days = 0;
    double divisor = 1;
    double Apply(double amount) const;
};
PeriodProrata ProrataOfPeriod(const LeaseCalendar& lease, const QDate& callDate, const QDate& start = {}, const QDate& end = {});

} // namespace kvb
