// Amounts in the other currency: during and after the switch-over to the euro, an amount typed with
// the other currency's letter ("F" in euro books, "E" in franc books) at its start or end, and the
// lines kept in the old currency, are in that currency; the books hold them converted at the
// switch-over rate.
#pragma once

#include <QString>

namespace kvb {

// An amount typed with the other currency's letter at its start or end (either case): the letter
// is taken off the text and true answered; any other text stays as it is.
bool TakeOtherCurrencyLetter(QString& typed);

// An amount of the other currency in the books' currency: times the switch-over rate, rounded to
// the amount precision (1 000 francs are 152,45 in euro books, 100 euros 655,96 in franc books).
double OtherCurrencyToBooks(double amount);

} // namespace kvb
