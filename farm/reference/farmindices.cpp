#include "farm/reference/farmindices.h"

#include "accounts/records/rowvalues.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"

#include <QDate>

namespace kvb::farm {

std::vector<FarmIndex> DepartmentIndices(platform::db::Database db, qint32 numDep)
{
    std::vector<FarmIndex> list;
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM INDICEDEP WHERE NUMDEP=? ORDER BY DTMAJ DESC"),
                                                  platform::db::dbOpenSnapshot, {numDep});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDate date = RowDate(rs, "DTMAJ");
        list.push_back({qint32(RowNumber(rs, "NUM")), date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                        RowNumber(rs, "INDICE"), RowNumber(rs, "PRC")});
    }
    rs.Close();
    return list;
}

qint32 SaveFarmIndex(platform::db::Database db, qint32 numDep, const FarmIndex& index)
{
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT * FROM INDICEDEP WHERE NUM=?"), platform::db::dbOpenDynaset, {index.num});
    if (rs.Eof()) {
        AddNewRec(rs);
        SetField(rs, QStringLiteral("NUMDEP"), numDep);
    } else if (!EditRec(rs)) {
        rs.Close();
        return index.num;
    }
    SetField(rs, QStringLiteral("DTMAJ"), index.date);
    if (index.indice > 0)
        SetField(rs, QStringLiteral("INDICE"), index.indice);
    if (index.prc != 0)
        SetField(rs, QStringLiteral("PRC"), index.prc);
    const qint32 num = qint32(rs.Value("NUM").number());
    UpdateRec(rs, false);
    rs.Close();
    return num;
}

void DeleteFarmIndex(platform::db::Database db, qint32 num) { db.Execute(QStringLiteral("DELETE * FROM INDICEDEP WHERE NUM=?"), {num}); }

} // namespace kvb::farm
