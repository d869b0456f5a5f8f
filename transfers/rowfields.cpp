/*
 * Reads variants and recordset fields as plain values, with Null and Empty giving "" or 0 and
 * texts trimmed, so callers need no test of their own.
 */
#include "transfers/rowfields.h"

#include "platform/vb/variant/conversions.h"

namespace kvb {

QString VariantText(const platform::Variant& value)
{
    return value.isNull() || value.isEmpty() ? QString() : platform::CStr(value).trimmed();
}

double VariantNumber(const platform::Variant& value)
{
    return value.isNull() || value.isEmpty() ? 0.0 : value.number();
}

QString FieldText(const platform::db::Recordset& rs, const char* field)
{
    return VariantText(rs.Value(QLatin1String(field)));
}

double FieldNumber(const platform::db::Recordset& rs, const char* field)
{
    return VariantNumber(rs.Value(QLatin1String(field)));
}

qint32 FieldLong(const platform::db::Recordset& rs, const char* field)
{
    // The conversion drops the decimals without rounding: 12.9 gives 12.
    return qint32(FieldNumber(rs, field));
}

} // namespace kvb
