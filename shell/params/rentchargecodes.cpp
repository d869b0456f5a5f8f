#include "shell/params/rentchargecodes.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

qint32 rentchargecodesNumber(const platform::db::Recordset& rs, const char* field)
{
    return qint32(platform::Val(platform::CStr(GetField(rs, QString::fromLatin1(field)))));
}

} // namespace

QList<ChargeCode> ReadChargeCodes()
{
    QList<ChargeCode> codes;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM, CODE, LIB, NATURE FROM CODECH ORDER BY NUM"),
                                                        platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        codes.append({rentchargecodesNumber(rs, "NUM"), platform::CStr(GetField(rs, QStringLiteral("CODE"))),
                      platform::CStr(GetField(rs, QStringLiteral("LIB"))), rentchargecodesNumber(rs, "NATURE")});
    }
    return codes;
}

qint32 AddChargeCode()
{
    platform::db::Recordset table = MainDb().OpenRecordset(QStringLiteral("CODECH"), platform::db::dbOpenTable);
    table.AddNew();
    table.SetValue(QStringLiteral("CODE"), QString());
    table.SetValue(QStringLiteral("LIB"), QString());
    table.SetValue(QStringLiteral("NATURE"), 0);
    table.Update();
    table.SetBookmark(table.LastModified());
    const qint32 num = rentchargecodesNumber(table, "NUM");
    table.Close();
    return num;
}

QString WriteChargeCode(qint32 num, int column, const QString& typed)
{
    platform::Variant stored;
    const char* sql = nullptr;
    switch (column) {
    case chargecolumn::Code:
        stored = typed.left(10);
        sql = "UPDATE CODECH SET CODE=? WHERE NUM=?";
        break;
    case chargecolumn::Lib:
        stored = typed.left(30);
        sql = "UPDATE CODECH SET LIB=? WHERE NUM=?";
        break;
    default:
        stored = typed.trimmed() == QLatin1String("1") ? 1 : 0;
        sql = "UPDATE CODECH SET NATURE=? WHERE NUM=?";
        break;
    }
    MainDb().Execute(QString::fromLatin1(sql), {stored, platform::Variant(num)});
    return platform::CStr(stored);
}

void DeleteChargeCode(qint32 num)
{
    MainDb().Execute(QStringLiteral("DELETE * FROM CODECH WHERE NUM=?"), {platform::Variant(num)});
}

} // namespace kvb
