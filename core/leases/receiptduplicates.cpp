#include "core/leases/receiptduplicates.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/variant.h"

namespace kvb {

void DelDoublonsQuittances()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM QUITTANCES WHERE NUMAPPELS IN (SELECT NUMAPPELS FROM QUITTANCES GROUP BY "
                       "NUMAPPELS HAVING COUNT(*)>1) ORDER BY NUMAPPELS"),
        platform::db::dbOpenDynaset);
    platform::Variant group;
    for (bool first = true; !rs.Eof(); rs.MoveNext(), first = false) {
        const platform::Variant call = rs.Value(u"NUMAPPELS");
        if (!first && call == group)
            DeleteRec(rs);
        else
            group = call;
    }
    rs.Close();
}

} // namespace kvb
