// Amounts written in French words, as cheques and receipts print them.
#pragma once

#include <QString>

namespace kvb {

// 1234.56 in "EUR": "mille deux cent trente-quatre euros et cinquante-six cents". Francs and
// centimes when the currency is the office's franc. Covers 0 to 999 999 999,99; a negative
// amount or one of a billion or more gives "".
QString MtInWords(double amount, const QString& currency);

// The words of 0 to 999 given as a three-character group of digits (blanks allowed in front):
// "  0" gives "", "200" "deux cents", " 91" "quatre-vingt-onze". A group that is not a number
// from 0 to 999 gives "".
QString GroupInWords(const QString& group);

} // namespace kvb
