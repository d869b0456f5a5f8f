#include "farm/reference/commodities.h"

#include "accounts/records/rowvalues.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"

namespace kvb::farm {

std::vector<Commodity> DepartmentCommodities(platform::db::Database db, qint32 numDep)
{
    std::vector<Commodity> list;
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT * FROM DENREES WHERE NUMDEP=?"), platform::db::dbOpenSnapshot, {numDep});
    for (; !rs.Eof(); rs.MoveNext())
        list.push_back({qint32(RowNumber(rs, "NUM")), numDep, RowText(rs, "LIB"), RowNumber(rs, "COURS"), RowNumber(rs, "COURSANT")});
    rs.Close();
    return list;
}

qint32 SaveCommodity(platform::db::Database db, const Commodity& commodity)
{
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT * FROM DENREES WHERE NUM=?"), platform::db::dbOpenDynaset, {commodity.num});
    if (rs.Eof()) {
        AddNewRec(rs);
        SetField(rs, QStringLiteral("NUMDEP"), commodity.numDep);
    } else if (!EditRec(rs)) {
        rs.Close();
        return commodity.num;
    }
    SetField(rs, QStringLiteral("LIB"), commodity.lib);
    SetField(rs, QStringLiteral("COURS"), commodity.cours);
    SetField(rs, QStringLiteral("COURSANT"), commodity.coursAnt);
    const qint32 num = qint32(rs.Value("NUM").number());
    UpdateRec(rs, false);
    rs.Close();
    return num;
}

bool CommodityInLease(platform::db::Database db, qint32 num)
{
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT NUM FROM BAILFERM WHERE NUMDEN1=? OR NUMDEN2=? OR NUMDEN3=? OR NUMDEN4=? OR NUMDEN5=? OR NUMDEN6=?"),
        platform::db::dbOpenSnapshot, {num, num, num, num, num, num});
    const bool used = !rs.Eof();
    rs.Close();
    return used;
}

void DeleteCommodity(platform::db::Database db, qint32 num) { db.Execute(QStringLiteral("DELETE * FROM DENREES WHERE NUM=?"), {num}); }

} // namespace kvb::farm
