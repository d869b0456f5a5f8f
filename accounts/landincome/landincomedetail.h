// An adjustment detail of the land-income aid: lines separated by carriage returns, each of tab-
// separated fields, the label first and the amount third.
#pragma once

#include <QString>

namespace kvb {

// The total of the lines' amounts, each rounded with the amount format, the total rounded to
// whole units.
double SumDetailRF(const QString& detail);

// Each line becomes its label, percentage + "% DE " + its amount, and that share of the amount.
QString PartDetailRF(double percentage, const QString& detail);

} // namespace kvb
