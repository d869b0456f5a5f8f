// The fee data of the database in euros: the minimums of fee lines, the tariff variables and the
// fee notes with their lines, each note given a rounding line when its converted lines do not add
// up to its converted total. Runs inside the switch-over's transaction, settings still in francs.
#pragma once

#include <QString>

namespace kvb {

class ScopedProgress;

// accountingDate: the new accounting date (the rounding lines' date and the date minimums and
// variables are read at).
void ConvertFeeDataToEuro(ScopedProgress& progress, const QString& accountingDate);

// One tariff variable's value in euros ("43" gives "6.56", a scale "S;…" its limits converted).
QString ConvertTariffValue(const QString& value);

// One minimum in euros ("43" gives "2 UV"); a minimum that is not a plain amount is kept.
QString ConvertFeeMinimum(const QString& minimum, const QString& evalDate);

} // namespace kvb
