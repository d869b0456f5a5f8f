/*
 * Turns the stored periodicity codes into month counts and builds a farm lease's invoicing months
 * from them; the two code scales differ, 2 being twelve months for rent and four for farms.
 */
#include "core/leases/leaseperiods.h"

#include "platform/vb/variant/conversions.h"

namespace kvb {

int GetMoisPeriode(int periodicite)
{
    switch (periodicite) {
    case 0:
        return 1;
    case 1:
        return 3;
    case 2:
        return 12;
    case 3:
        return 6;
    default:
        return 0;
    }
}

int GetMoisPeriodeFerm(int perfact, int& periodsPerYear)
{
    periodsPerYear = 1;
    switch (perfact) {
    case 0:
        return 12;
    case 1:
        periodsPerYear = 2;
        return 6;
    case 2:
        periodsPerYear = 3;
        return 4;
    case 3:
        periodsPerYear = 4;
        return 3;
    default:
        return 0;
    }
}

QStringList InvoicingMonths(int perfact, const QString& moisFact)
{
    int periods = 1;
    const int months = GetMoisPeriodeFerm(perfact, periods);
    QStringList list;
    QString rest = moisFact;
    int previous = 0;
    for (int i = 1; i <= periods; ++i) {
        const int given = int(platform::Val(rest.section(QLatin1Char('/'), 0, 0)));
        // With perfact 3 and moisFact "11", the missing months follow as 14 - 12 = 02, then 05 and
        // 08. With nothing given the count starts from 0, so half-yearly gives 06 and 12.
        int month = given != 0 ? given : previous + months;
        if (month > 12)
            month -= 12;
        list.append(QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')));
        previous = month;
        const qsizetype slash = rest.indexOf(QLatin1Char('/'));
        rest = slash < 0 ? QString() : rest.mid(slash + 1);
    }
    return list;
}

} // namespace kvb
