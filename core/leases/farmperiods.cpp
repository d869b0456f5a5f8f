/*
 * Works out farm invoicing periods and dates by cutting fixed positions out of "MM/YYYY" and
 * "DD/MM/YYYY" texts. GetPeriodeFactFerm takes its months from InvoicingMonths, which fills in
 * missing ones, while GetDateFactFerm looks the month up in the raw moisFact text. The two
 * functions on the invoicing year expect a month list already built by the caller.
 */
#include "core/leases/farmperiods.h"

#include "core/leases/leaseperiods.h"
#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

QString farmperiodsTwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

QString farmperiodsYear(int year) { return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')); }

} // namespace

QString GetPeriodeFactFerm(int perfact, const QString& moisFact, const QString& date)
{
    const QStringList months = InvoicingMonths(perfact, moisFact);
    const QString month = date.mid(3, 2);
    const int year = int(platform::Val(date.right(4)));
    if (months.contains(month))
        return month + QLatin1Char('/') + farmperiodsYear(year);
    const double wanted = platform::Val(month);
    // Starting from the last month covers a date before all of them: with 03 and 09, February 2024
    // keeps 09, and as 2 < 9 the result is 09/2023. November 2024 gives 09/2024.
    QString found = months.isEmpty() ? QString() : months.last();
    for (const QString& candidate : months) {
        if (wanted > platform::Val(candidate))
            found = candidate;
    }
    if (wanted < platform::Val(found))
        return found + QLatin1Char('/') + farmperiodsYear(year - 1);
    return found + QLatin1Char('/') + farmperiodsYear(year);
}

QString GetDateFactFerm(const QString& moisFact, const QString& joursFact, const QString& period)
{
    const QString month = period.left(2);
    const QStringList months = moisFact.split(QLatin1Char('/'));
    const QStringList days = joursFact.split(QLatin1Char('/'));
    const qsizetype at = months.indexOf(month);
    // An empty moisFact splits into one empty month, which an empty period would otherwise match.
    if (at < 0 || moisFact.isEmpty())
        return QString();
    QString day = at < days.size() ? days[at] : QString();
    // With months "03/09" and days "15", September has no day of its own and takes parameter 129.
    if (platform::Val(day) == 0)
        day = farmperiodsTwoDigits(int(platform::Val(ReadPref(Pref(120 + int(platform::Val(month)))))));
    return day + QLatin1Char('/') + period;
}

InvoicingYear InvoicingYearWindow(const QStringList& months, const QString& period)
{
    if (months.isEmpty())
        return {};
    const QString& first = months.first();
    const QString& last = months.last();
    const int year = int(platform::Val(period.right(4)));
    // Months 10 and 04 wrap, so period 04/2024 gives 10/2023 to 04/2024. A single month is both
    // first and last, hence the size test.
    const bool sameYear = first < last || months.size() == 1;
    return {first + QLatin1Char('/') + farmperiodsYear(sameYear ? year : year - 1), last + QLatin1Char('/') + farmperiodsYear(year)};
}

bool IsLastInvoicingPeriod(const QStringList& months, const QString& period)
{
    return !months.isEmpty() && platform::Val(period.left(2)) == platform::Val(months.last());
}

} // namespace kvb
