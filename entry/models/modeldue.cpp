#include "entry/models/modeldue.h"

#include "platform/vb/dates/dates.h"

namespace kvb {

namespace {

// A stored day of the month ("05"), 0 when it reads as none.
int modeldueDay(const QString& text)
{
    bool ok = false;
    const int day = text.trimmed().toInt(&ok);
    return ok ? day : 0;
}

QDate modeldueNextWeekday(const QDate& after, int weekday)
{
    // Monday is 1 in both the stored value and QDate.
    int step = weekday - after.dayOfWeek();
    if (step <= 0)
        step += 7;
    return after.addDays(step);
}

} // namespace

QDate CalclDateLimMois(const QDate& dUtil, int iJour)
{
    if (!dUtil.isValid() || iJour < 1 || iJour > 31)
        return {};
    QDate month(dUtil.year(), dUtil.month(), 1);
    if (dUtil.day() < iJour && iJour <= dUtil.daysInMonth())
        return QDate(dUtil.year(), dUtil.month(), iJour);
    // Every 31st comes within the seven months that follow, any other day sooner.
    for (int i = 0; i < 12; ++i) {
        month = month.addMonths(1);
        if (iJour <= month.daysInMonth())
            return QDate(month.year(), month.month(), iJour);
    }
    return {};
}

QDate CalcDateLimTrimestre(const QString& sJour, int year)
{
    const QString text = sJour.trimmed();
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (text.isEmpty() || slash < 0)
        return {};
    bool dayOk = false;
    bool monthOk = false;
    int day = text.left(slash).toInt(&dayOk);
    const int month = text.mid(slash + 1).toInt(&monthOk);
    if (!dayOk || !monthOk)
        return {};
    QDate date(year, month, day);
    while (!date.isValid() && day > 28)
        date = QDate(year, month, --day);
    return date;
}

ModelDue ModelDueOn(const ModelRecord& model, const QDate& today)
{
    const QDate since = model.dtUtilSys.isValid() ? model.dtUtilSys : QDate(today.year(), 1, 1);
    ModelDue answer;
    auto reached = [&](const QDate& limit) {
        answer.limit = limit;
        answer.due = limit.isValid() && today >= limit;
        return answer.due;
    };
    switch (model.periodicite) {
    case periodicity::Weekly:
        if (model.iJourAlerte >= 1 && model.iJourAlerte <= 7)
            reached(modeldueNextWeekday(since, model.iJourAlerte));
        break;
    case periodicity::TwiceMonthly:
    case periodicity::Monthly: {
        const int days = model.periodicite == periodicity::Monthly ? 1 : 2;
        for (int i = 0; i < days; ++i) {
            const int day = modeldueDay(model.jourAlerte[size_t(i)]);
            if (day >= 1 && reached(CalclDateLimMois(since, day)))
                break;
        }
        break;
    }
    case periodicity::Quarterly:
    case periodicity::Annual: {
        const int dates = model.periodicite == periodicity::Quarterly ? 4 : 1;
        for (int i = 0; i < dates; ++i) {
            const QDate limit = CalcDateLimTrimestre(model.jourAlerte[size_t(i)], today.year());
            if (!limit.isValid())
                continue;
            answer.limit = limit;
            answer.due = since < limit && limit <= today;
            if (answer.due)
                break;
        }
        break;
    }
    default:
        break;
    }
    return answer;
}

QString ModelAlertText(const ModelRecord& model)
{
    const QString alerte = QStringLiteral("Alerte le ");
    if (model.iJourAlerte >= 1 && model.iJourAlerte <= 7)
        return alerte + platform::WeekdayName(model.iJourAlerte, false, platform::vbMonday);
    const auto& days = model.jourAlerte;
    if (days[0].isEmpty())
        return {};
    if (model.periodicite == periodicity::Quarterly)
        return alerte + days[0] + QStringLiteral(", ") + days[1] + QStringLiteral(", ") + days[2] + QStringLiteral(" et ") +
               days[3];
    return alerte + days[0] + (days[1].isEmpty() ? QString() : QStringLiteral(" et le ") + days[1]);
}

} // namespace kvb
