#include "rents/records/lotstore.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"
#include "rents/records/recordnumber.h"

namespace kvb {

QList<LotChargeRow> ReadLotCharges(platform::db::Database db, qint32 num)
{
    QList<LotChargeRow> rows;
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT NATURE, MONTANT, FRACTION, QUOTITE FROM LOT_CH WHERE NUMLOT=? ORDER BY NUM"),
                                                  platform::db::dbOpenSnapshot, {num});
    for (; !rs.Eof(); rs.MoveNext())
        rows.append({RowText(rs, "NATURE"), FormatNum(RowNumber(rs, "MONTANT"), AmountFormat(), true), RowText(rs, "FRACTION"),
                     RowText(rs, "QUOTITE")});
    rs.Close();
    return rows;
}

LotStoreResult StoreLot(platform::db::Database db, qint32 num, const QString& noLot,
                        const std::vector<std::pair<QString, platform::Variant>>& values, const QList<LotChargeRow>& charges)
{
    LotStoreResult result;
    platform::db::RunInTransaction([&] {
        if (RecordNumberTaken(db, QStringLiteral("LOT"), QStringLiteral("NOLOT"), noLot, num, num == 0)) {
            result.numberTaken = true;
            return;
        }
        platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM LOT WHERE NUM=?"), platform::db::dbOpenDynaset, {num});
        if (num == 0 || rs.Eof())
            AddNewRec(rs);
        else if (!EditRec(rs))
            return;
        SetField(rs, QStringLiteral("NOLOT"), noLot);
        // An emptied text is stored as no value: the free texts take no empty string.
        for (const auto& [field, value] : values)
            SetField(rs, field, value.isString() && value.text().isEmpty() ? platform::Variant::Null() : value);
        const qint32 stored = qint32(rs.Value("NUM").number());
        UpdateRec(rs, false);
        rs.Close();
        db.Execute(QStringLiteral("DELETE FROM LOT_CH WHERE NUMLOT=?"), {stored}, platform::db::dbFailOnError);
        for (const LotChargeRow& row : charges) {
            if ((row.nature + row.amount + row.fraction + row.quotite).trimmed().isEmpty())
                continue;
            db.Execute(QStringLiteral("INSERT INTO LOT_CH (NUMLOT, NATURE, MONTANT, FRACTION, QUOTITE) VALUES (?, ?, ?, ?, ?)"),
                       {stored, row.nature.left(50), ParseMt(row.amount), row.fraction.left(50), row.quotite.left(50)},
                       platform::db::dbFailOnError);
        }
        result.num = stored;
    });
    return result;
}

} // namespace kvb
