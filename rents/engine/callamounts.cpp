/*
 * Computes the amounts and texts of a rent period from a lease record and the rent settings. The
 * tax and the CRL both go through AnnualRent to test their thresholds. An indexation complement
 * takes two steps: ComplementOfPeriod gives a ratio and a text, then ComplementAmount turns the
 * ratio into money.
 */
#include "rents/engine/callamounts.h"

#include "core/amounts/amounts.h"
#include "core/leases/leaseperiods.h"
#include "core/records/tariff/tariffarticles.h"
#include "platform/vb/dates/dates.h"
#include "rents/data/rentdates.h"
#include "rents/declaration/additionaltax.h"
#include "rents/settings/rentsettings.h"

#include <optional>

namespace kvb {

namespace {

// March 2024 gives 202403. An invalid date gives 0, below any real month, so a lease without an
// entry date passes the comparison in ComplementOfPeriod.
int callamountsMonthKey(const QDate& date)
{
    return date.isValid() ? date.year() * 100 + date.month() : 0;
}

bool callamountsSameMonth(const QDate& a, const QDate& b)
{
    return a.isValid() && b.isValid() && a.year() == b.year() && a.month() == b.month();
}

QString callamountsSpan(const QDate& from, const QDate& to)
{
    return RentDateText(from) + QStringLiteral(" au ") + RentDateText(to);
}

QString callamountsPeriodText(const QDate& start, const QDate& end)
{
    if (start.day() == 1 && callamountsSameMonth(start, end) && end.day() == end.daysInMonth())
        return (platform::MonthName(start.month()) + QLatin1Char(' ') + QString::number(start.year())).toUpper();
    return start.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") + end.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

QString RentPeriodText(const QDate& start, const QDate& end)
{
    // A run of calls gives every lease the same period: the last text is kept.
    struct Period {
        QDate start;
        QDate end;
        QString text;
    };
    thread_local std::optional<Period> last;
    if (!last || last->start != start || last->end != end)
        last = Period{start, end, callamountsPeriodText(start, end)};
    return last->text;
}

// A quarterly rent of 900 gives 900 × 12 / 3 = 3600.
double AnnualRent(const LeaseRecord& lease)
{
    const int months = GetMoisPeriode(lease.calendar.periodicite);
    return months == 0 ? 0 : RoundMtFormat(lease.loyer * 12 / months, 0);
}

double TaxOnAmount(const LeaseRecord& lease, double base, double vatRate)
{
    const RentSettings& s = RentParams();
    switch (lease.typeDb) {
    case 0:
        // The minimum itself owes no duty here, whereas the CRL below is due from its minimum on.
        return RoundMtFormat(AnnualRent(lease) > s.dutyMinimum ? base * s.dutyRate / 100 : 0, s.roundTax);
    case 1:
        return RoundMtFormat(base * vatRate / 100, 0);
    default:
        return RoundMtFormat(lease.db * base / 100, s.roundTax);
    }
}

QString RentTaxCode(int typeDb)
{
    return typeDb == 0 ? QStringLiteral("DB") : typeDb == 1 ? QStringLiteral("TVA") : QStringLiteral("T");
}

double CrlOnAmount(const LeaseRecord& lease, double base, const QString& completion)
{
    const RentSettings& s = RentParams();
    if (AnnualRent(lease) < s.crlMinimum)
        return 0;
    // The settings hold the working date's year once loaded; the CRL rate is then theirs.
    double rate = 0;
    if (s.workYear == 0)
        rate = ParseMt(GetTauxTA(lease.typeDb, completion, 0));
    else if (OwesTauxTA(lease.typeDb, completion, s.workYear))
        rate = s.crlRateShown;
    // taloc is a percentage: a base of 1000 at 2.5 % makes 25, and a taloc of 50 leaves 12.50
    // before rounding.
    return RoundMtFormat(lease.taloc * (base * rate / 100) / 100, s.roundCrl);
}

ComplementSpan ComplementOfPeriod(const LeaseRecord& lease, const QDate& start, const QDate& end, bool callRules)
{
    ComplementSpan span;
    const QDate index = RentDateOf(lease.dtIndex);
    if (!index.isValid())
        return span;
    const QDate entree = RentDateOf(lease.calendar.dtEntree);
    // The new rent began before this period, so the part of the previous period it covers is
    // caught up. Monthly from 1 April, indexed on 16 March: 31 days / 16 days = 1.9375, and a rent
    // difference of 31 gives 16. The text is set even when the inner tests leave the ratio at 0.
    if (index < start && callamountsMonthKey(index) >= callamountsMonthKey(entree)) {
        const QDate previousStart = start.addMonths(-GetMoisPeriode(lease.calendar.periodicite));
        const bool arrearsHeld = !callRules || lease.calendar.terme != 0 || callamountsSameMonth(index, start);
        if (!callamountsSameMonth(previousStart, entree) && index > previousStart && arrearsHeld) {
            const qint64 covered = index.daysTo(start);
            if (covered > 0)
                span.ratio = double(previousStart.daysTo(start)) / double(covered);
        }
        const bool endsOnStart = callRules && RentDateOf(lease.calendar.dtFin) == start;
        // Ends on the eve of the period, or on its first day when the call's lease ends that very
        // day.
        span.periodText = callamountsSpan(index, endsOnStart ? start : start.addDays(-1));
    } else if (index > start && index <= end) {
        // Both ends count, hence the + 1: indexed on 11 April in a 1 to 30 April period, 30 / 20 =
        // 1.5. An index date equal to start matches neither branch and gives no complement.
        span.ratio = double(start.daysTo(end) + 1) / double(index.daysTo(end) + 1);
        span.periodText = callamountsSpan(index, end);
    }
    return span;
}

double ComplementAmount(const LeaseRecord& lease, double ratio)
{
    return ratio > 0 ? RoundMtFormat((lease.loyer - lease.loyerAnt) / ratio, RentParams().roundRent) : 0;
}

double GetCautionBail(const QString& caution)
{
    if (caution.size() <= 3)
        return ParseMt(caution);
    QString text = caution;
    // "1.250.75" has 8 characters, so the mark at index 5 becomes a comma and the one at index 1 a
    // space: "1 250,75".
    const qsizetype decimal = text.size() - 3;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('.'))
            text[i] = i == decimal ? QLatin1Char(',') : QLatin1Char(' ');
    }
    return ParseMt(text);
}

double GetTauxTVADate(const QString& date)
{
    if (!RentDateOf(date).isValid())
        return RentParams().vatRate;
    // The resolved value is a fraction, so 0.2 becomes 20.
    return RoundMtFormat(100 * ParseMt(ResolveTaxeVar(QStringLiteral("TVA"), date)), 0);
}

} // namespace kvb
