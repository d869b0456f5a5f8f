// The fields of a transfer or entry row as the transfer features read them: Null and Empty as ""
// or 0, texts trimmed.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>

namespace kvb {

QString VariantText(const platform::Variant& value);
double VariantNumber(const platform::Variant& value);

QString FieldText(const platform::db::Recordset& rs, const char* field);
double FieldNumber(const platform::db::Recordset& rs, const char* field);
qint32 FieldLong(const platform::db::Recordset& rs, const char* field);

} // namespace kvb
