// Commune names in the upper-case form of the tax declaration files.
#pragma once

#include <QString>

namespace kvb {

// Keeps blanks, single quotes, parentheses, A–Z and 0–9; "Œ" becomes "OE" and every other
// character a blank (callers pass upper-case text: lower-case and accented letters are lost).
// Double blanks become one (one pass), the text is trimmed, and a leading "ST " becomes "SAINT ".
QString NormCommune(const QString& text);

} // namespace kvb
