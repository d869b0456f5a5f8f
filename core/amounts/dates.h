// Dates as users type them and as labels carry them, completed into "DD/MM/YYYY".
#pragma once

#include "platform/vb/variant/variant.h"

#include <QString>

namespace kvb {

// Completes a typed date against a reference date: "050324" and "05032024" give 05/03/2024,
// "5" the 5th of the reference month, "5/3" the 5th of March of the reference year, "5/3/24"
// 05/03/2024 (two-digit years 00-29 in the 2000s). True, with the text rewritten as
// DD/MM/YYYY, when the result is a date of year 1100 or later; otherwise (also when no day
// was typed) False and the text is left as typed. Never raises.
bool CompleteDate(QString& text, const platform::Variant& referenceDate);

// Takes a date out of a label holding a keyword ("le", "dès") followed by a date. date gets
// the word after the keyword when it is a date ("" otherwise). When the keyword begins the
// label, the keyword and that word are removed, with the blank and the "-" that follow, as
// often as the keyword begins what remains (the last date wins); the cleaned label is both
// returned and written back. When the keyword stands further in, the label stays as it is.
// The keyword is found whatever its case.
QString ExtractKeywordDate(QString& label, const QString& keyword, QString& date);

} // namespace kvb
