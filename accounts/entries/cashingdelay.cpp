#include "accounts/entries/cashingdelay.h"

#include "core/amounts/amounts.h"
#include "core/settings/globalsettings.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

double cashingdelaySum(platform::db::Database db, qint32 num, const QString& currency)
{
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR,RECUDELAI WHERE ECR.NUMCPT=? AND ECR.PIECE=RECUDELAI.PIECE "
                       "AND NUMLOC=? AND ")
            + currency,
        0, {num, num});
    const platform::Variant total = rs.Eof() ? platform::Variant::Null() : rs.Value(u"TOT");
    rs.Close();
    return total.isNull() ? 0.0 : platform::CDbl(total);
}

} // namespace

double TenantReceiptsOnDelay(platform::db::Database db, qint32 num)
{
    const double other = RoundMtFormat(cashingdelaySum(db, num, QStringLiteral("DEV=1")) * Settings().CounterValueRate, 0);
    // Lines in the books' currency carry DEV 0 or none; "DEV=NULL" would never hold in Jet and leave out the latter.
    return RoundMtFormat(other + cashingdelaySum(db, num, QStringLiteral("(DEV=0 OR DEV IS NULL)")), 0);
}

} // namespace kvb
