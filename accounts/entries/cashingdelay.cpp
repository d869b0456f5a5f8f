#include "accounts/entries/cashingdelay.h"

#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

// By tenant, the sums of its lines whose piece is held for it, in the books' currency and in the
// other; one tenant, or every one for 0.
QHash<qint32, double> cashingdelaySums(platform::db::Database db, qint32 num)
{
    // A line is held when a receipt under delay of its account carries its piece: tested once per
    // line, since a join would count it again for every such receipt.
    QString sql = QStringLiteral("SELECT NUMCPT, DEV, SUM(MT) AS [TOT] FROM ECR WHERE NUMCPT IN (SELECT NUMLOC FROM RECUDELAI) "
                                 "AND EXISTS (SELECT 1 FROM RECUDELAI WHERE RECUDELAI.NUMLOC=ECR.NUMCPT AND RECUDELAI.PIECE=ECR.PIECE)");
    QList<platform::Variant> parameters;
    if (num != 0) {
        sql += QStringLiteral(" AND NUMCPT=?");
        parameters << num;
    }
    platform::db::Recordset rs = db.OpenRecordset(sql + QStringLiteral(" GROUP BY NUMCPT, DEV"), 0, parameters);
    struct Sums {
        double own = 0;
        double other = 0;
    };
    QHash<qint32, Sums> sums;
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant dev = rs.Value(u"DEV");
        const platform::Variant total = rs.Value(u"TOT");
        Sums& tenant = sums[platform::CLng(rs.Value(u"NUMCPT"))];
        // Lines in the books' currency carry DEV 0 or none; "DEV=NULL" would never hold in Jet and leave out the latter.
        if (!dev.isNull() && platform::CLng(dev) == 1)
            tenant.other += total.isNull() ? 0.0 : platform::CDbl(total);
        else if (dev.isNull() || platform::CLng(dev) == 0)
            tenant.own += total.isNull() ? 0.0 : platform::CDbl(total);
    }
    rs.Close();
    QHash<qint32, double> held;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        const double converted = OtherCurrencyToBooks(it->other);
        held.insert(it.key(), RoundMtFormat(converted + it->own, 0));
    }
    return held;
}

} // namespace

double TenantReceiptsOnDelay(platform::db::Database db, qint32 num)
{
    return num == 0 ? 0.0 : cashingdelaySums(db, num).value(num, 0.0);
}

QHash<qint32, double> AllTenantsReceiptsOnDelay(platform::db::Database db)
{
    return cashingdelaySums(db, 0);
}

double BalanceLessReceiptsOnDelay(double credit, double debit, double onDelay)
{
    return RoundMtFormat(RoundMtFormat(credit - debit, 0) - onDelay, 0);
}

} // namespace kvb
