// Which notarial tariff a fee note or project falls under: the decree of 1978 (0), of 2016 (1) or
// of 2020 (2), from its decree option and its deed date.
#pragma once

#include <QString>

namespace kvb {

// Option 1 gives 1, option 2 gives 0, any other non-zero option 2. The automatic option (0) reads
// the deed date: before 01/05/2016 gives 0, then 1 until the 2020 tariff's start (while it is
// switched on), then 2; without a valid deed date, the accounting date decides between 1 and 2.
int GetMillesimeSuivantDate(int decreeOption, const QString& deedDate);

} // namespace kvb
