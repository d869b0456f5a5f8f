#include "core/records/hasrows.h"

#include "core/records/maindb.h"
#include "platform/db/daoconstants.h"

namespace kvb {

bool MainDbHasRows(const QString& sql, const QList<platform::Variant>& parameters)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    const bool any = !rs.Eof();
    rs.Close();
    return any;
}

} // namespace kvb
