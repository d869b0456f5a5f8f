// The dated tariff variables (table VARTAXE): the value of a variable such as "TVA" in force at
// a date, as the fee computation and the rent and farm features read it.
#pragma once

#include <QString>

namespace kvb {

// The value of the variable name (case ignored) in force at date ("DD/MM/YYYY"; a text that is not
// a date means the newest value), as stored: VALVAR of the latest row not dated after it, the
// undated row when every dated one is later, "" when none. Read at each call, so that a change of
// the variables shows at the next lookup. Article tokens of the fee tariffs are not variables.
QString GetVarTaxeValue(const QString& name, const QString& date);

// GetVarTaxeValue, a value that does not begin with "S" (a scale) coming back as a number in French
// notation with at most five decimals ("0.196" gives ",196", "" gives ",").
QString ResolveTariffVariable(const QString& name, const QString& date);

} // namespace kvb
