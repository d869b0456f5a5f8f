// A fixed asset's depreciation schedule as the asset window edits it: one row per year, built
// straight-line on a 360-day year or declining-balance with its switch to straight-line, cut at
// a disposal date, and its running columns recomputed after an amount was changed by hand.
// Every amount is rounded the way the program shows amounts.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

// A year of the schedule: "An.", "Base Amort.", "Montant Amort.", "Antérieur", "Taux", "Solde".
struct ScheduleRow {
    QString year;
    double base = 0;
    double montant = 0;
    double anterieur = 0;
    QString taux; // the rate in the amount format and the method letter: "33,33L", "35,00D"
    double solde = 0;

    bool operator==(const ScheduleRow&) const = default;
};

enum class DepreciationMethod { Lineaire = 0, Degressif = 1 };

struct DepreciationInput {
    double base = 0; // PRIX - TVA
    DepreciationMethod method = DepreciationMethod::Lineaire;
    QString coeff;   // as typed, decimal comma or point
    QString duree;   // years, as typed
    QDate start;     // DEBUT
};

// The duration rounded to whole years; 0 for a text that is no number or rounds to nothing.
int DepreciationYears(const QString& duree);
// The coefficient as typed, comma or point.
double DepreciationCoefficient(const QString& coeff);
// The days of the first year in a year of 360 days, from the start date.
int FirstYearDays(const QDate& start);

// "Tableau d'amortissement : " and the method's rate with its letter.
QString ScheduleTitle(const DepreciationInput& input);

// CalculAmmort, without the disposal (ProrataCession follows it). The input has passed the
// window's checks: a duration of at least one year and a start date.
QList<ScheduleRow> CalculAmmort(const DepreciationInput& input);

// Removes the years after the disposal's and cuts the disposal year at its days used; a disposal
// before the first year empties the schedule, one after the last year leaves it as it is.
void ProrataCession(QList<ScheduleRow>& rows, const QDate& disposal);

// "Antérieur", "Solde" and the next rows' bases from the amounts of "Montant Amort.".
void TotalTableau(QList<ScheduleRow>& rows);

} // namespace kvb
