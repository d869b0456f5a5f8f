// The rounding rules of the switch-over: every franc amount becomes its value divided by the
// rate, rounded to the amount precision as the amount format shows it.
#pragma once

#include <QString>

namespace kvb {

// The rate in force before the switch-over (francs per euro, or CFP francs per euro).
double EuroSwitchRate();

// v rounded to the amount precision (halves away from zero).
double EuroRound(double v);

// x francs in euros, rounded.
double EuroConvert(double francs);

// v written with the amount format ("1 234,50").
QString EuroText(double v);

// The number of value units of 'unit' francs that v is exactly (to the cent), or -1.
int ValueUnits(double v, double unit);

} // namespace kvb
