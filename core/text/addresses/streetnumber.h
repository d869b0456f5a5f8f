// Cutting an address line into street number and street, as the declaration files want them.
#pragma once

#include <QString>

namespace kvb {

// A line that begins with a positive number: the number is its text up to the first ".", " " or
// ",", the street what follows that separator (the whole line for both without one); both
// trimmed; a street beginning "BIS" or "TER" gives those three letters to the number
// ("12 BIS RUE DES LILAS" gives 12BIS and RUE DES LILAS). Any other line: an empty number and
// the line, trimmed, as street.
void SplitStreetNum(const QString& line, QString& street, QString& number);

// SplitStreetNum, then letters after the number's digits go to the suffix: "12B" gives 12 and
// B, "4BIS" gives 4 and BIS; a plain number leaves the suffix empty.
void SplitStreetNumSuffix(const QString& line, QString& street, QString& number, QString& suffix);

} // namespace kvb
