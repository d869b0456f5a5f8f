#include "core/records/recordset/hasrows.h"

#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

bool MainDbHasRows(const QString& sql, const QList<platform::Variant>& parameters)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    const bool any = !rs.Eof();
    rs.Close();
    return any;
}

double MainDbNumber(const QString& sql, const QList<platform::Variant>& parameters)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    const platform::Variant value = rs.Eof() ? platform::Variant() : rs.Value(0);
    rs.Close();
    return value.isNull() || value.isEmpty() ? 0.0 : platform::CDbl(value);
}

} // namespace kvb
