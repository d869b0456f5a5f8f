// Fields of the rows the conversion reads: an empty field reads 0 or "".
#pragma once

#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

namespace kvb {

inline double EuroFieldNumber(const platform::db::Recordset& rs, const QString& field)
{
    const platform::Variant value = rs.Value(field);
    return value.isNull() || value.isEmpty() ? 0.0 : platform::CDbl(value);
}

inline QString EuroFieldText(const platform::db::Recordset& rs, const QString& field)
{
    const platform::Variant value = rs.Value(field);
    return value.isNull() || value.isEmpty() ? QString() : platform::CStr(value);
}

} // namespace kvb
