#include "core/bank/details/ribhisto.h"

#include "core/settings/globalsettings.h"
#include "core/records/year/maindb.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

int CountRibHisto(const QString& table, qint32 num)
{
    if (!Settings().EdiSubscriber)
        return 0;
    const platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM RIBHISTO WHERE [TABLE]=? AND NUMCLE=?"),
                               platform::db::dbOpenSnapshot, {table, num});
    return platform::CLng(rs.Value(u"N"));
}

} // namespace kvb
