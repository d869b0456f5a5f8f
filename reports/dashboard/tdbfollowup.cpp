#include "reports/dashboard/tdbfollowup.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"

#include <QLocale>

namespace kvb {

namespace {

const QString tdbDots = QStringLiteral("dd.MM.yyyy");

} // namespace

TdbFollowUpLine TdbFollowUpLineOf(int index, bool oldDashboard)
{
    static const struct {
        const char* title;
        const char* code;
        const char* oldCode;
    } lines[TdbFollowUpLineCount] = {
        {"Analyse étude : Fonds détenus - ligne B", "N129", "N022"},
        {"Analyse étude : Couvertures des fonds détenus - ligne C", "N139", "N023"},
        {"Analyse étude : Disponibilités de l'office - ligne D", "N149", "N024"},
        {"Analyse étude : Dettes à court terme - ligne H", "N189", "N189"},
        {"Analyse étude : Fonds de roulement - ligne J", "N219", "N219"},
        {"Analyse étude : Trésorerie moins dettes à court terme - ligne K", "N199", "N071"},
        {"Analyse étude : Situation du ou des notaires - ligne O", "N259", "N259"},
        {"Analyse étude : Résultat (bénéfice ou perte)", "N301", "N145"},
        {"Analyse étude : Clients débiteurs", "N172", "N172"},
        {"Analyse étude : Trésorie - ligne F", "N169", "N169"},
    };
    const auto& line = lines[qBound(0, index, TdbFollowUpLineCount - 1)];
    TdbFollowUpLine result{QString::fromUtf8(line.title), QString::fromLatin1(oldDashboard ? line.oldCode : line.code)};
    if (oldDashboard && index == 5)
        result.title = QStringLiteral("Analyse étude : Excédent de couverture - ligne K");
    return result;
}

bool TdbFollowUpMonth(int year, int month, const QDate& from, const QDate& to, QDate& start, QDate& end)
{
    start = QDate(year, month, 1);
    end = start.addMonths(1).addDays(-1);
    if (from.year() == year && from.month() == month)
        start = from;
    if (to.year() == year && to.month() == month)
        end = to;
    return start >= from && end <= to && start <= end;
}

QList<TdbChartItem> TdbDailyItems(const QList<TdbFollowUpValue>& values, bool showSimplified)
{
    QList<TdbChartItem> items;
    const QString zero = FormatNum(0.0, AmountFormat());
    int previous = 0;
    for (const TdbFollowUpValue& v : values) {
        for (int day = previous + 1; day < v.day.day(); ++day)
            items.append({QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')), zero});
        QString label = QStringLiteral("%1").arg(v.day.day(), 2, 10, QLatin1Char('0'));
        if (showSimplified && v.simplifiedDay)
            label += QStringLiteral(" j. simpl.");
        items.append({label, FormatNum(v.value, AmountFormat())});
        previous = v.day.day();
    }
    return items;
}

QList<TdbChartItem> TdbMonthlyItems(int year, const double (&values)[12], const QString (&days)[12])
{
    QList<TdbChartItem> items;
    const QLocale french(QLocale::French, QLocale::France);
    for (int m = 0; m < 12; ++m) {
        const QString month = french.toString(QDate(year, m + 1, 1), QStringLiteral("MMM"));
        items.append({(days[m] + u' ' + month).trimmed(), FormatNum(values[m], AmountFormat())});
    }
    return items;
}

QString TdbChartData(const QList<TdbChartItem>& items)
{
    QString data = QStringLiteral("=");
    for (const TdbChartItem& item : items)
        data += item.label + u'=' + item.value + QChar(1);
    return data + u'\t';
}

QList<TdbChartItem> TdbChartValueItems(const QString& data)
{
    QList<TdbChartItem> items;
    qsizetype at = 0;
    while (at < data.size()) {
        qsizetype equal = data.indexOf(u'=', at);
        if (equal < 0)
            equal = data.size();
        const QString label = data.mid(at, equal - at);
        at = equal + 1;
        if (label.isEmpty())
            continue;
        qsizetype mark = data.indexOf(QChar(1), at);
        if (mark < 0)
            mark = data.size();
        const QString value = data.mid(at, mark - at);
        at = mark + 1;
        if (ParseMt(value) != 0)
            items.append({label, value});
    }
    return items;
}

QString TdbFollowUpSubtitle(bool monthEndOnly, const QDate& from, const QDate& to, int option)
{
    static const char* const kinds[3] = {" : Toutes les valeurs", " : Valeurs positives", " : Valeurs négatives"};
    return (monthEndOnly ? QStringLiteral("Analyse mensuelle du ") : QStringLiteral("Analyse quotidienne du ")) +
           from.toString(tdbDots) + QStringLiteral(" au ") + to.toString(tdbDots) + QString::fromUtf8(kinds[qBound(0, option, 2)]);
}

QString TdbNoValueSubtitle(const QString& lastSubtitle, int year)
{
    const qsizetype du = lastSubtitle.indexOf(QLatin1String("du "));
    const qsizetype au = lastSubtitle.indexOf(QLatin1String(" au "));
    if (du < 0 || au < 0)
        return lastSubtitle;
    return lastSubtitle.left(du + 3) + QStringLiteral("01.01.") + QString::number(year) + lastSubtitle.mid(au);
}

} // namespace kvb
