#include "accounts/records/rowvalues.h"

#include "platform/vb/conversions.h"

#include <QDate>

namespace kvb {

QString RowText(const platform::db::Recordset& rs, const char* field)
{
    const platform::Variant value = rs.Value(field);
    return value.isNull() || value.isEmpty() ? QString() : platform::CStr(value);
}

double RowNumber(const platform::db::Recordset& rs, const char* field)
{
    const platform::Variant value = rs.Value(field);
    return value.isNull() || value.isEmpty() ? 0.0 : platform::CDbl(value);
}

QDate RowDate(const platform::db::Recordset& rs, const char* field)
{
    return ValueDate(rs.Value(field));
}

QDate ValueDate(const platform::Variant& value)
{
    return platform::IsDate(value) ? platform::DateOfSerial(platform::CDate(value).dateSerial()) : QDate();
}

} // namespace kvb
