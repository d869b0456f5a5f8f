// The texts the VAT return aid reads and writes: the rate written in a VAT line's label, the
// patterns that find a rate again in the labels, the fee notes named in a "461" label, the
// revenue accounts left out by parameter 56, and the French month names.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb::declarations {

// A number as the plain number-to-text rule writes it: a leading blank before a number that is
// not negative, a point as decimal mark (19.6 gives " 19.6").
QString PlainNumberText(double value);

// The rate text of a deductible VAT label ("TVA19,60*1 000,00" gives "19.6"), "" when the label
// holds no rate. One blank right after a leading "TVA" is passed over ("TVA 19,60*..." reads the
// same). An amount head of the label is cut off first when the label does not begin with "TVA".
QString RateTextOfLabel(const QString& label);

// The five ways a rate is written in the labels: 19.6 gives "19.6", "19.60", "19,60", "19,6"
// and " 19,60"; 20 gives "20", "200", "20,00", "20," and " 20,00".
QStringList RatePatterns(const QString& rateText);

// The fee-note numbers a label beginning "461" names after its 11th character, each after a
// "-" and followed by a blank, in order.
QStringList FeeNoteNumbersOfLabel(const QString& label);

// True when the account number begins with one of the prefixes of parameter 56: runs of digits
// separated by any other characters ("7069; 7088").
bool ExcludedByPrefixList(const QString& ncpt, const QString& prefixList);

// "janvier" … "décembre", whatever the workstation's language; month 1 to 12.
QString FrenchMonthName(int month);
// "janv.", "févr.", "mars" …: the abbreviated names.
QString FrenchMonthAbbreviation(int month);

} // namespace kvb::declarations
