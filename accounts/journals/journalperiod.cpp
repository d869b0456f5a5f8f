#include "accounts/journals/journalperiod.h"

#include "platform/vb/dates/dates.h"

namespace kvb {

namespace {

QDate journalperiodFirstOfMonth(const QDate& date)
{
    return QDate(date.year(), date.month(), 1);
}

} // namespace

JlPeriod JlPeriodEnding(const QDate& last, JlPeriodKind kind)
{
    switch (kind) {
    case JlPeriodKind::Jour:
        return {last, last};
    case JlPeriodKind::Semaine:
        return {last.addDays(-7), last};
    case JlPeriodKind::Mois:
        return {journalperiodFirstOfMonth(last), last};
    case JlPeriodKind::Annee:
        break;
    }
    return {QDate(last.year(), 1, 1), last};
}

JlPeriod JlPeriodPrevious(const JlPeriod& period, JlPeriodKind kind)
{
    switch (kind) {
    case JlPeriodKind::Jour:
        return {period.min.addDays(-1), period.min.addDays(-1)};
    case JlPeriodKind::Semaine: {
        const QDate max = period.min.addDays(-1);
        return {max.addDays(-7), max};
    }
    case JlPeriodKind::Mois: {
        const QDate max = period.min.addDays(-1);
        return {journalperiodFirstOfMonth(max), max};
    }
    case JlPeriodKind::Annee:
        break;
    }
    return {QDate(period.max.year(), 1, 1), period.max};
}

JlPeriod JlPeriodNext(const JlPeriod& period, JlPeriodKind kind)
{
    switch (kind) {
    case JlPeriodKind::Jour:
        return {period.min.addDays(1), period.min.addDays(1)};
    case JlPeriodKind::Semaine: {
        const QDate min = period.max.addDays(1);
        return {min, min.addDays(7)};
    }
    case JlPeriodKind::Mois:
        // QDate::addMonths keeps the day when the next month has it, else takes its last day.
        return {period.min.addMonths(1), period.max.addMonths(1)};
    case JlPeriodKind::Annee:
        break;
    }
    return period;
}

QString JlPeriodCaption(const JlPeriod& period, JlPeriodKind kind)
{
    switch (kind) {
    case JlPeriodKind::Jour:
        return QStringLiteral("Journée du ") + JlDateText(period.min);
    case JlPeriodKind::Semaine:
        return QStringLiteral("Journées du ") + JlDateText(period.min) + QStringLiteral(" au ") + JlDateText(period.max);
    case JlPeriodKind::Mois: {
        const QString name = platform::MonthName(period.min.month());
        return (name.startsWith(u'a') || name.startsWith(u'o') ? QStringLiteral("Mois d'") : QStringLiteral("Mois de "))
               + name;
    }
    case JlPeriodKind::Annee:
        break;
    }
    return QStringLiteral("Toute l'année");
}

QString JlDateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace kvb
