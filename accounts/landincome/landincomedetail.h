// An adjustment detail of the land-income aid: lines separated by carriage returns, each of tab-
// separated fields: the date (10 characters) followed by the lot number, the label, the amount,
// then a supplier's fields. A detail the program generated begins with the character of code 1,
// which belongs to the detail, not to its first line.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QString>
#include <QStringList>

namespace kvb {

// The first character of a detail the program computed (not typed).
inline constexpr QChar ComputedDetailMark = QChar(1);

// What a memo field of DECLRF stores for a detail or an entry list: Null for an empty text (the
// memo fields take no zero-length text).
platform::Variant DeclRfMemo(const QString& text);

// The items of a detail: its non-empty lines holding two TABs at least, the mark left out.
QStringList DetailItems(const QString& detail);

// An item's amount (third field) rounded to cents.
double DetailItemAmount(const QString& item);

// The item counts in accounting year year: its date is not a date, or is on or after 1 January.
bool DetailItemOfYear(const QString& item, int year);

// The item names the lot numbered noLot (its first field goes on past the date with that number).
bool DetailItemOfLot(const QString& item, const QString& noLot);

// The total of the items' amounts, each rounded to cents, the total rounded to whole units.
double SumDetailRF(const QString& detail);

// Each item becomes its first field, its label + " : " + the percentage + "% DE " + its amount,
// and that share of the amount.
QString PartDetailRF(double percentage, const QString& detail);

} // namespace kvb
