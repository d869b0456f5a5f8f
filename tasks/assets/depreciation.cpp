/*
 * Turns a base, a duration and a start date into yearly rows. CalculAmmort reads the duration and
 * hands over to the straight-line or the declining builder. ProrataCession can then cut the rows
 * at a disposal, and ends with TotalTableau, which rebuilds the running columns from the amounts.
 * TotalTableau picks the next base by the letter closing the rate, L or D, so that letter must
 * stay last.
 */
#include "tasks/assets/depreciation.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/variant/conversions.h"

#include <cmath>

namespace kvb {

namespace {

// Writes the amount in the amount format and reads the text back, so sums are made from the
// figures as shown.
double depreciationRound(double amount)
{
    return ParseMt(FormatNum(amount, AmountFormat()));
}

QString depreciationRate(double rate, QChar method)
{
    return FormatNum(rate, AmountFormat()) + method;
}

// The rate a rate text holds, its method letter left out.
double depreciationRateOf(const QString& taux)
{
    QString number = taux.trimmed();
    while (!number.isEmpty() && number.back().isLetter())
        number.chop(1);
    return std::abs(ParseMt(number));
}

QString depreciationYear(const QDate& start, int index)
{
    return QString::number(start.year() + index);
}

QList<ScheduleRow> depreciationStraight(const DepreciationInput& input, int years)
{
    const double rate = depreciationRound(100.0 / years);
    const QString taux = depreciationRate(rate, u'L');
    const int firstDays = FirstYearDays(input.start);
    QList<ScheduleRow> rows;
    double done = 0;
    for (int i = 1; i <= years; ++i) {
        const int days = i == 1 ? firstDays : 360;
        // With two decimals, 1000 over 3 years from 1 January gives 33.33 % and three amounts of
        // 333.30, which leaves 0.10 for the extra row below.
        double amount = depreciationRound(input.base * rate * days / 360 / 100);
        // A rate rounded up would take too much: 1000 over 6 years at 16.67 % gives 166.70, but
        // after five rows only 166.50 remains.
        amount = std::min(amount, depreciationRound(input.base - done));
        rows.append({depreciationYear(input.start, i - 1), input.base, amount, done, taux,
                      depreciationRound(input.base - done - amount)});
        done = depreciationRound(done + amount);
    }
    // A first year cut short also leaves a balance: 1200 over 4 years from 1 July gives 150, then
    // three times 300, and 150 in a fifth row.
    const double rest = depreciationRound(input.base - done);
    if (std::abs(rest) >= 0.01)
        rows.append({depreciationYear(input.start, years), input.base, rest, done, taux, depreciationRound(input.base - done - rest)});
    return rows;
}

QList<ScheduleRow> depreciationDeclining(const DepreciationInput& input, int years)
{
    const double rate = depreciationRound(100.0 / years * DepreciationCoefficient(input.coeff));
    // The start month counts whole, whatever the day: October gives 3 months, so 35 % becomes 8.75
    // % in the first year.
    const int firstMonths = 12 - input.start.month() + 1;
    QList<ScheduleRow> rows;
    double done = 0;
    double atSwitch = 0;
    int switchYear = 0;
    for (int i = 1; i <= years; ++i) {
        const double value = depreciationRound(input.base - done);
        double amount = 0;
        double base = value;
        QString taux;
        if (i == 1) {
            const double firstRate = depreciationRound(rate * firstMonths / 12);
            amount = input.base * firstRate / 100;
            base = input.base;
            taux = depreciationRate(firstRate, u'D');
        } else if (switchYear > 0 || value * rate / 100 < value / (years - i + 1)) {
            // The value is frozen in the first year where an equal share of it beats the declining
            // amount. For 10000 over 5 years at 35 % from January, the amounts are 3500, 2275 and
            // 1478.75; in year 4, half of 2746.25 is more than 961.19, so that value is split over
            // the last two years.
            if (switchYear == 0) {
                atSwitch = value;
                switchYear = i;
            }
            // The last year takes the whole remainder, so rounding of the earlier shares leaves no
            // balance.
            amount = i == years ? value : atSwitch / (years - switchYear + 1);
            base = atSwitch;
            taux = depreciationRate(depreciationRound(100.0 / (years - switchYear + 1)), u'L');
        } else {
            amount = value * rate / 100;
            taux = depreciationRate(rate, u'D');
        }
        // A rate of 100 % or more never takes more than what remains.
        amount = std::min(depreciationRound(amount), value);
        rows.append({depreciationYear(input.start, i - 1), base, amount, done, taux, depreciationRound(value - amount)});
        done = depreciationRound(done + amount);
    }
    return rows;
}

} // namespace

int DepreciationYears(const QString& duree)
{
    bool ok = false;
    const double years = QString(duree).replace(u',', u'.').trimmed().toDouble(&ok);
    // Halves round up: 2,5 gives 3, while 0,4 gives 0, on which CalculAmmort builds no rows.
    return ok && years > 0 ? int(std::lround(years)) : 0;
}

double DepreciationCoefficient(const QString& coeff)
{
    return QString(coeff).replace(u',', u'.').trimmed().toDouble();
}

int FirstYearDays(const QDate& start)
{
    // Each month counts 30 days: 15 March gives 17 days and nine months, 287; 1 February gives a
    // full 30. A start on the 30th or 31st adds nothing for its month.
    int rest = start.daysInMonth() - start.day() + 1;
    if ((start.month() == 2 && rest >= 28) || rest >= 31)
        rest = 30;
    if (start.day() >= 30)
        rest = 0;
    return 30 * (12 - start.month()) + rest;
}

QString ScheduleTitle(const DepreciationInput& input)
{
    const int years = DepreciationYears(input.duree);
    if (years == 0)
        return QStringLiteral("Tableau d'amortissement : ");
    const bool declining = input.method == DepreciationMethod::Degressif;
    const double rate = 100.0 / years * (declining ? DepreciationCoefficient(input.coeff) : 1.0);
    return QStringLiteral("Tableau d'amortissement : ") + depreciationRate(rate, declining ? u'D' : u'L');
}

QList<ScheduleRow> CalculAmmort(const DepreciationInput& input)
{
    const int years = DepreciationYears(input.duree);
    if (years == 0 || !input.start.isValid())
        return {};
    return input.method == DepreciationMethod::Degressif ? depreciationDeclining(input, years)
                                                         : depreciationStraight(input, years);
}

void ProrataCession(QList<ScheduleRow>& rows, const QDate& disposal)
{
    if (!disposal.isValid() || rows.isEmpty())
        return;
    const QString year = QString::number(disposal.year());
    // Fully depreciated before the disposal: nothing left to cut.
    if (rows.last().year.right(4) < year)
        return;
    while (!rows.isEmpty() && rows.last().year.right(4) > year)
        rows.removeLast();
    if (rows.isEmpty())
        return;
    ScheduleRow& last = rows.last();
    // Days used since 1 January in months of 30: 15 April gives 105, so 1200 at 25 % keeps 300 /
    // 360 * 105 = 87.50.
    const int days = 30 * (disposal.month() - 1) + std::min(disposal.day(), 30);
    const double annual = depreciationRound(last.base * depreciationRateOf(last.taux) / 100);
    double amount = depreciationRound(annual / 360 * days);
    // Never more than what remains: the previous year's net value, or the base in the first year.
    const double remains = rows.size() > 1 ? rows[rows.size() - 2].solde : last.base;
    last.montant = std::min(amount, remains);
    TotalTableau(rows);
}

void TotalTableau(QList<ScheduleRow>& rows)
{
    if (rows.isEmpty())
        return;
    const double first = rows.first().base;
    double done = 0;
    for (int i = 0; i < rows.size(); ++i) {
        rows[i].anterieur = done;
        done = depreciationRound(done + rows[i].montant);
        rows[i].solde = depreciationRound(first - done);
        // After a D row the base becomes what is left; after an L row it stays, so the
        // straight-line years following a switch share the value at the switch.
        if (i + 1 < rows.size())
            rows[i + 1].base = rows[i].taux.endsWith(u'D') ? rows[i].solde : rows[i].base;
    }
}

} // namespace kvb
