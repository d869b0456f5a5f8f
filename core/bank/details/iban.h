// The international bank account number (ISO 13616): its check digits by ISO 7064 MOD 97-10 and
// its display in groups, with the grouping the program also uses for other identifiers.
#pragma once

#include <QString>

namespace kvb {

// The remainder by 97 of the number the text stands for, where digits stay, each letter is its
// two-digit value (A = 10 … Z = 35, either case) and anything else is left out ("FR76" stands for
// 152776), taken on from the remainder of the text before it: IbanMod97(b, IbanMod97(a)) is the
// remainder of a followed by b. Digit by digit, so no text is made, whatever its length.
int IbanMod97(QStringView text, int remainder = 0);

// The IBAN of a national account number (bban) in a country (two letters): the country, the
// two check digits, a blank and the bban as given cut into groups of four, trimmed. A country
// code that is not 2 characters long is reported by a message box and answers "".
QString CalcIban(const QString& country, const QString& bban);

// Letters and digits only, upper-cased, a blank after every fourth: "fr76-3000-6" gives
// "FR76 3000 6".
QString FormatIban(const QString& text);

// Letters and digits only, upper-cased, cut into groups whose sizes are single digits each
// followed by one separator ("2/2/3/6", at most 10 groups); what lies beyond the last group
// follows it, after its blank, uncut.
QString FormatGroups(const QString& text, const QString& sizes);

} // namespace kvb
