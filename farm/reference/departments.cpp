#include "farm/reference/departments.h"

#include "accounts/records/rowvalues.h"
#include "core/records/recordset/records.h"
#include "platform/db/values/daoconstants.h"

namespace kvb::farm {

std::vector<DepartmentLine> DepartmentLines(platform::db::Database db)
{
    std::vector<DepartmentLine> lines;
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT NUM, NODEP, LIB FROM DEPARTEMENT ORDER BY NODEP"),
                                                  platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        lines.push_back({qint32(RowNumber(rs, "NUM")), DepartmentLineText(RowText(rs, "NODEP"), RowText(rs, "LIB"))});
    rs.Close();
    return lines;
}

QString DepartmentLineText(const QString& nodep, const QString& lib) { return nodep.trimmed() + QStringLiteral(" - ") + lib; }

Department ReadDepartment(platform::db::Database db, qint32 num)
{
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT NUM, NODEP, LIB FROM DEPARTEMENT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    Department department;
    if (!rs.Eof())
        department = {qint32(RowNumber(rs, "NUM")), RowText(rs, "NODEP"), RowText(rs, "LIB")};
    rs.Close();
    return department;
}

qint32 SaveDepartment(platform::db::Database db, const Department& department)
{
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT * FROM DEPARTEMENT WHERE NUM=?"), platform::db::dbOpenDynaset, {department.num});
    if (rs.Eof())
        AddNewRec(rs);
    else if (!EditRec(rs)) {
        rs.Close();
        return department.num;
    }
    SetField(rs, QStringLiteral("NODEP"), department.nodep);
    SetField(rs, QStringLiteral("LIB"), department.lib);
    const qint32 num = qint32(rs.Value("NUM").number());
    UpdateRec(rs, false);
    rs.Close();
    return num;
}

QString DepartmentDeleteRefusal(platform::db::Database db, qint32 num)
{
    platform::db::Recordset commodities =
        db.OpenRecordset(QStringLiteral("SELECT NUM FROM DENREES WHERE NUMDEP=?"), platform::db::dbOpenSnapshot, {num});
    const bool hasCommodities = !commodities.Eof();
    commodities.Close();
    if (hasCommodities)
        return QStringLiteral("Vous ne pouvez pas supprimer un département tant que des denrées sont définies pour ce département !");
    platform::db::Recordset leases = db.OpenRecordset(
        QStringLiteral("SELECT NUM FROM BAILFERM WHERE NUMDEP1=? OR NUMDEP2=? OR NUMDEP3=? OR NUMDEP4=? OR NUMDEP5=? OR NUMDEP6=?"),
        platform::db::dbOpenSnapshot, {num, num, num, num, num, num});
    const bool used = !leases.Eof();
    leases.Close();
    if (used)
        return QStringLiteral("Vous ne pouvez pas supprimer un département tant que des baux font référence à ce département !");
    return QString();
}

void DeleteDepartment(platform::db::Database db, qint32 num)
{
    db.Execute(QStringLiteral("DELETE * FROM DEPARTEMENT WHERE NUM=?"), {num});
}

} // namespace kvb::farm
