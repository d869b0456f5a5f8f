// EvalFieldFormula: a formula of field names joined by "+", "-", "*" and "/" over the current
// record of a recordset, worked strictly from left to right (a+b*c gives (a + b) x c).
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>

namespace kvb {

// A leading "+" is ignored; names are trimmed; a field holding no number counts as 0, and so does
// a division by 0. Tests alone: road missing: formula fields of the rent letters.
double EvalFieldFormula(const platform::db::Recordset& rs, const QString& formula);

} // namespace kvb
