// A field of the current row as the lookup windows show it: Null and Empty read as "" or 0.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>

namespace kvb {

QString RowText(const platform::db::Recordset& rs, const char* field);
double RowNumber(const platform::db::Recordset& rs, const char* field);
// An invalid date when the field holds none.
QDate RowDate(const platform::db::Recordset& rs, const char* field);
// The date a value (a field, a typed text) holds as the program reads dates; invalid when none.
QDate ValueDate(const platform::Variant& value);

} // namespace kvb
