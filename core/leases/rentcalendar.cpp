#include "core/leases/rentcalendar.h"

#include "core/leases/leaseperiods.h"
#include "platform/db/recordset/field.h"
#include "platform/vb/variant/conversions.h"

#include <algorithm>

namespace kvb {

namespace {

using platform::Variant;

QDate rentcalendarDateOf(const Variant& value)
{
    return platform::DateOfSerial(platform::CDate(value).dateSerial());
}

QString rentcalendarText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// A date field as "DD/MM/YYYY"; "" when it is not a date.
QString rentcalendarText(const Variant& value)
{
    return platform::IsDate(value) ? rentcalendarText(rentcalendarDateOf(value)) : QString();
}

QDate rentcalendarFirstOfMonth(const QDate& date)
{
    return QDate(date.year(), date.month(), 1);
}

// The day put into the date's month, its last day when the month is shorter.
QDate rentcalendarOnDay(const QDate& date, int day)
{
    return QDate(date.year(), date.month(), std::min(day, date.daysInMonth()));
}

// The month in which the first period is called, periodsAfter periods later.
QDate rentcalendarCallMonth(const Variant& dtEntree, int periodicite, int terme, int aligneCivil, int periodsAfter)
{
    const int months = GetMoisPeriode(periodicite);
    QDate day = AlignDebutCivil(rentcalendarFirstOfMonth(rentcalendarDateOf(dtEntree)), periodicite, aligneCivil);
    if (terme == 0)
        day = day.addMonths(months).addDays(-1);
    return day.addMonths(months * periodsAfter);
}

bool rentcalendarSameMonth(const QDate& a, const QDate& b)
{
    return a.year() == b.year() && a.month() == b.month();
}

int rentcalendarCode(const Variant& value)
{
    return value.isNull() || value.isEmpty() ? 0 : int(platform::CLng(value));
}

// The bounds; depth bounds the look back at earlier periods that the last period makes.
bool rentcalendarPeriod(const LeaseCalendar& lease, const QDate& date, QDate& start, QDate& end, int depth)
{
    const int months = GetMoisPeriode(lease.periodicite);
    if (!date.isValid() || months == 0)
        return false;
    const bool inAdvance = lease.terme != 0;
    if (inAdvance) {
        start = date;
        QDate working = lease.avisDecale == 0 ? rentcalendarFirstOfMonth(date) : date;
        working = AlignDebutCivil(working, lease.periodicite, lease.aligneCivil);
        for (int m = 0; m < months; ++m)
            working = working.addDays(GetJoursMois(working));
        end = working.addDays(-1);
    } else if (rentcalendarText(date) == rentcalendarText(lease.dtFin) && platform::IsDate(lease.dtEntree)) {
        // The last call on the end date: the period began at the last whole period from the entry.
        const QDate entree = rentcalendarDateOf(lease.dtEntree);
        int periods = 0;
        while (entree.addMonths(months * periods) < date)
            ++periods;
        start = std::max(entree.addMonths(months * (periods - 1)), entree);
        end = date;
    } else {
        if (date.day() == date.daysInMonth()) {
            QDate day = date;
            for (int m = 0; m < months; ++m)
                day = day.addDays(-GetJoursMois(day));
            start = day.addDays(1);
        } else {
            start = date.addMonths(-months);
        }
        end = start.addMonths(months).addDays(-1);
    }

    if (IsMoisPremierAppel(date, lease.dtEntree, lease.periodicite, lease.terme, lease.aligneCivil))
        start = rentcalendarDateOf(lease.dtEntree);
    if (lease.avisDecale == 2 && IsMoisDeuxiemeAppel(date, lease.dtEntree, lease.periodicite, lease.terme, lease.aligneCivil))
        start = rentcalendarDateOf(lease.dtEntree).addMonths(months);

    if (!IsDernierePeriode(date, lease.dtFin, lease.periodicite, lease.terme, lease.aligneCivil))
        return true;
    end = rentcalendarDateOf(lease.dtFin);
    if (inAdvance || depth == 0)
        return true;
    QDate earlierStart;
    QDate earlierEnd;
    if (lease.avisDecale == 1) {
        if (!platform::IsDate(lease.dtEntree)
            || !rentcalendarPeriod(lease, rentcalendarDateOf(lease.dtEntree), earlierStart, earlierEnd, depth - 1))
            return true;
        const int anniversary = earlierEnd.addDays(1).day();
        for (int d = 0; d < 31 && start.day() != anniversary; ++d)
            start = start.addDays(1);
    } else {
        const QDate before = date.addMonths(-months);
        if (rentcalendarPeriod(lease, QDate(before.year(), before.month(), before.daysInMonth()), earlierStart, earlierEnd,
                               depth - 1))
            start = earlierEnd.addDays(1);
    }
    return true;
}

} // namespace

LeaseCalendar LeaseCalendarOf(const platform::db::Recordset& lease)
{
    LeaseCalendarValues values;
    values.dtEntree = lease.ValueOrNull(u"DTENTREE");
    values.dtFin = lease.ValueOrNull(u"DTFIN");
    values.dtAppel = lease.ValueOrNull(u"DTAPPEL");
    values.periodicite = lease.ValueOrNull(u"PERIODICITE");
    values.terme = lease.ValueOrNull(u"TERME");
    values.aligneCivil = lease.ValueOrNull(u"ALIGNECIVIL");
    values.avisDecale = lease.ValueOrNull(u"AVISDECALE");
    return LeaseCalendarOf(values);
}

LeaseCalendar LeaseCalendarOf(const LeaseCalendarValues& values)
{
    LeaseCalendar calendar;
    calendar.dtEntree = values.dtEntree;
    calendar.dtFin = values.dtFin;
    calendar.dtAppel = values.dtAppel;
    calendar.periodicite = rentcalendarCode(values.periodicite);
    calendar.terme = rentcalendarCode(values.terme);
    calendar.aligneCivil = rentcalendarCode(values.aligneCivil);
    calendar.avisDecale = rentcalendarCode(values.avisDecale);
    return calendar;
}

int GetJoursMois(const QDate& date)
{
    return date.daysInMonth();
}

QDate AlignDebutCivil(QDate date, int periodicite, int aligneCivil)
{
    if (aligneCivil != 1)
        return date;
    const auto starts = [periodicite](int month) {
        switch (periodicite) {
        case 1:
            return (month - 1) % 3 == 0;
        case 3:
            return month == 1 || month == 7;
        case 2:
            return month == 1;
        default:
            return true;
        }
    };
    while (!starts(date.month()))
        date = date.addMonths(-1);
    return date;
}

bool IsMoisPremierAppel(const QDate& date, const Variant& dtEntree, int periodicite, int terme, int aligneCivil)
{
    return platform::IsDate(dtEntree)
           && rentcalendarSameMonth(date, rentcalendarCallMonth(dtEntree, periodicite, terme, aligneCivil, 0));
}

bool IsMoisDeuxiemeAppel(const QDate& date, const Variant& dtEntree, int periodicite, int terme, int aligneCivil)
{
    return platform::IsDate(dtEntree)
           && rentcalendarSameMonth(date, rentcalendarCallMonth(dtEntree, periodicite, terme, aligneCivil, 1));
}

bool IsDernierePeriode(const QDate& date, const Variant& dtFin, int periodicite, int terme, int aligneCivil)
{
    if (!platform::IsDate(dtFin))
        return false;
    const QDate fin = rentcalendarDateOf(dtFin);
    if (terme == 0)
        return date >= fin;
    const QDate periodEnd = AlignDebutCivil(rentcalendarFirstOfMonth(date), periodicite, aligneCivil)
                                .addMonths(GetMoisPeriode(periodicite))
                                .addDays(-1);
    return periodEnd.year() * 100 + periodEnd.month() >= fin.year() * 100 + fin.month();
}

bool GetPeriodeBail(const LeaseCalendar& lease, const QDate& date, QDate& start, QDate& end)
{
    // A lease's end lies at most some centuries of periods after its entry.
    constexpr int lookBack = 2400;
    return rentcalendarPeriod(lease, date, start, end, lookBack);
}

QString GetDateAppelPeriode(const LeaseCalendar& lease, const QDate& date, int leadDays)
{
    const int months = GetMoisPeriode(lease.periodicite);
    if (!platform::IsDate(lease.dtEntree) || months == 0 || !date.isValid())
        return {};
    const bool inAdvance = lease.terme != 0;
    const QDate entree = rentcalendarDateOf(lease.dtEntree);
    int callDay = lease.avisDecale == 1 ? entree.day() : 0;
    if (callDay < 1 || callDay > 31)
        callDay = inAdvance ? 1 : 31;

    QDate call = AlignDebutCivil(lease.avisDecale == 1 ? entree : rentcalendarFirstOfMonth(entree), lease.periodicite,
                                 lease.aligneCivil);
    if (!inAdvance)
        call = call.addMonths(months).addDays(-1);
    call = rentcalendarOnDay(call, callDay);

    const bool hasEnd = platform::IsDate(lease.dtFin);
    const QDate fin = hasEnd ? rentcalendarDateOf(lease.dtFin) : QDate();
    bool moved = false;
    while (call.addDays(-leadDays) <= date) {
        call = rentcalendarOnDay(call.addMonths(months), callDay);
        moved = true;
    }
    if (moved) {
        // In arrears, a last period cut by the end date is called on that date.
        const bool cutByEnd = !inAdvance && hasEnd && fin > call.addMonths(-months) && date.addDays(leadDays) >= fin;
        if (!cutByEnd)
            call = call.addMonths(-months);
        call = rentcalendarOnDay(call, callDay);
    }
    if (hasEnd && fin < call)
        call = fin;
    // A shifted period in arrears is called on the day before its anniversary.
    if (!inAdvance && lease.avisDecale == 1 && call != fin)
        call = call.addDays(-1);
    if (inAdvance && IsMoisPremierAppel(call, lease.dtEntree, lease.periodicite, lease.terme, lease.aligneCivil))
        call = entree;

    const QString text = rentcalendarText(call);
    if (hasEnd && text == rentcalendarText(fin))
        return rentcalendarText(lease.dtAppel);
    return text;
}

QString GetDateAppelSuivante(QString& date, const LeaseCalendar& lease, int leadDays)
{
    const Variant given(date);
    if (!platform::IsDate(given))
        return {};
    const QDate day = rentcalendarDateOf(given);
    date = rentcalendarText(day);
    QDate start;
    QDate end;
    if (!GetPeriodeBail(lease, day, start, end))
        return {};
    QDate next = end.addDays(1);
    if (lease.terme == 0)
        next = next.addMonths(GetMoisPeriode(lease.periodicite));
    return GetDateAppelPeriode(lease, next, leadDays);
}

} // namespace kvb
