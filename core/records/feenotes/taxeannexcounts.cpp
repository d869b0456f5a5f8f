#include "core/records/feenotes/taxeannexcounts.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

qint64 taxeannexcountsCount(const QString& where, const QList<platform::Variant>& values)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM TAXE WHERE ") + where,
                                                        platform::db::dbOpenSnapshot, values);
    const qint64 count = rs.Eof() ? 0 : qint64(ValueNumber(rs.Value(u"N")));
    rs.Close();
    return count;
}

} // namespace

void UpdateTaxeAnnexCounts(QString& number)
{
    QString base = number;
    while (!base.isEmpty() && !base.back().isDigit())
        base.chop(1);
    if (base.isEmpty())
        return;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM, NTAXE FROM TAXE WHERE NTAXE LIKE ?"),
                                                        platform::db::dbOpenSnapshot, {base});
    if (rs.Eof()) {
        rs.Close();
        number = QStringLiteral("000000");
        return;
    }
    const qint32 key = platform::CLng(rs.Value(u"NUM"));
    number = ValueText(rs.Value(u"NTAXE"));
    rs.Close();
    const QString notes = number + QLatin1Char('*');
    const qint64 reductions =
        taxeannexcountsCount(QStringLiteral("NTAXE LIKE ? AND CANEVAS LIKE 'REM*' AND TOTAL<>0"), {notes});
    const qint64 not2 = taxeannexcountsCount(
        QStringLiteral("NUM<>? AND NTAXE LIKE ? AND (CANEVAS='NOT2' OR CANEVAS='ACCNOT2') AND TOTAL<>0"), {key, notes});
    // The counts and the flags they raise are written together.
    platform::db::RunInTransaction([&] {
        MainDb().Execute(QStringLiteral("UPDATE TAXE SET IEMOLREMCOUNT=?, INOT2COUNT=? WHERE NUM=?"),
                         {platform::Variant(int(reductions)), platform::Variant(int(not2)), platform::Variant(key)});
        if (reductions > 0)
            MainDb().Execute(QStringLiteral("UPDATE TAXE SET IEMOLREM=1 WHERE NUM=?"), {platform::Variant(key)});
        if (not2 > 0)
            MainDb().Execute(QStringLiteral("UPDATE TAXE SET INOT2=1 WHERE NUM=?"), {platform::Variant(key)});
    });
}

} // namespace kvb
