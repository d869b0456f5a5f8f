#include "rents/engine/prorata.h"

#include "core/amounts/amounts.h"
#include "core/leases/leaseperiods.h"
#include "rents/data/rentdates.h"
#include "rents/settings/rentsettings.h"

#include <algorithm>

namespace kvb {

double PeriodProrata::Apply(double amount) const
{
    return cut ? RoundMtFormat(days * (amount / divisor), 0) : amount;
}

double ProrataPeriode(double amount, const LeaseCalendar& lease, const QDate& callDate, const QDate& start, const QDate& end)
{
    return ProrataOfPeriod(lease, callDate, start, end).Apply(amount);
}

PeriodProrata ProrataOfPeriod(const LeaseCalendar& lease, const QDate& callDate, const QDate& start, const QDate& end)
{
    const int months = GetMoisPeriode(lease.periodicite);
    if (months == 0 || !callDate.isValid())
        return {};
    const QDate entree = RentDateOf(lease.dtEntree);
    const bool first = IsMoisPremierAppel(callDate, lease.dtEntree, lease.periodicite, lease.terme, lease.aligneCivil)
                       || (entree.isValid() && entree == callDate);
    const bool second = IsMoisDeuxiemeAppel(callDate, lease.dtEntree, lease.periodicite, lease.terme, lease.aligneCivil);
    const bool last = IsDernierePeriode(callDate, lease.dtFin, lease.periodicite, lease.terme, lease.aligneCivil);
    const bool secondCut = lease.avisDecale == 2 && second;
    if (!first && !last && !secondCut)
        return {};

    const bool inAdvance = lease.terme != 0;
    QDate theoryStart = QDate(callDate.year(), callDate.month(), 1);
    if (!inAdvance)
        theoryStart = theoryStart.addMonths(-(months - 1));
    theoryStart = AlignDebutCivil(theoryStart, lease.periodicite, lease.aligneCivil);
    if (lease.avisDecale == 1 || (lease.avisDecale == 2 && first)) {
        theoryStart = theoryStart.addDays(entree.isValid() ? entree.day() - 1 : 0);
        if (!inAdvance)
            theoryStart = theoryStart.addMonths(-months);
    }
    const QDate theoryEnd = theoryStart.addMonths(months).addDays(-1);

    QDate actualStart = theoryStart;
    QDate actualEnd = theoryEnd;
    if (first && entree.isValid())
        actualStart = entree;
    if (secondCut && entree.isValid())
        actualStart = entree.addMonths(months);
    if (last)
        actualEnd = RentDateOf(lease.dtFin);
    if (start.isValid() && end.isValid()) {
        actualStart = start;
        actualEnd = end;
    }

    const bool thirtyDays = RentParams().prorataMethod == 1;
    const double divisor = thirtyDays ? 30.0 * months : double(theoryStart.daysTo(theoryEnd) + 1);
    double days = actualEnd < actualStart ? 0 : double(actualStart.daysTo(actualEnd) + 1);
    if (thirtyDays)
        days = std::min(days, divisor);
    return {true, days, divisor};
}

} // namespace kvb
