// The text rules of the tariff build: an article's sort key, a value line's scale and the base
// threshold an "ASSIETTE" remark gives.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The sort key of a reference: the article number on three digits ("A. 444-95 12" gives
// "A. 444-095 012", the sub-number of A. 444-95 and A. 444-96 made a three-digit suffix), then a
// blank and the suffix, cut to 30 characters ("A. 444-171 " for A. 444-171).
QString TariffOrdre(const QString& reference);

// The progressive scale of a values line, "S;rate;limit;…;rate;" with "." as decimal mark, ended by
// the first bracket without limit; "" for "S;0;". With rateOfOpenThird (the 2020 files), a third
// bracket without limit takes its rate from column 10.
QString TariffScale(const QString& line, bool rateOfOpenThird);

// The upper base of the segment an "ASSIETTE" remark describes. kept carries the upper bound of the
// last range read ("supérieure à 6500 et inférieure à 17000" gives 17000 and keeps it); a later
// remark naming that bound alone ("supérieure à 17000") gives "", the open last segment.
QString AssietteThreshold(const QString& remark, QString& kept);

// The first number of a values line (a rate, a limit, the fixed amount or the base an "ASSIETTE"
// remark begins with) that is not written as one; "" when they all are.
QString TariffNumberFault(const QString& line);

// The table-5 numbers of a ","-separated text, trimmed.
QStringList Tab5Numbers(const QString& text);

// The reference names a land-register article (A. 444-176 to A. 444-186).
bool IsLandRegisterReference(const QString& reference);

} // namespace kvb
