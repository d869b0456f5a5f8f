/*
 * Reads fields of the current row as plain text, numbers or dates, leaving conversion to the
 * shared value functions.
 */
#include "accounts/records/rowvalues.h"

#include "core/records/recordset/fieldcolumns.h"

#include "platform/vb/variant/conversions.h"

#include <QDate>

namespace kvb {

QString RowText(const platform::db::Recordset& rs, const char* field)
{
    return ValueText(rs.Value(field));
}

double RowNumber(const platform::db::Recordset& rs, const char* field)
{
    return ValueNumber(rs.Value(field));
}

QDate RowDate(const platform::db::Recordset& rs, const char* field)
{
    return ValueDate(rs.Value(field));
}

QDate ValueDate(const platform::Variant& value)
{
    // IsDate comes first, so CDate is given only values that can be converted.
    return platform::IsDate(value) ? platform::DateOfSerial(platform::CDate(value).dateSerial()) : QDate();
}

} // namespace kvb
