#include "schema/repair/opening/repairaccounts.h"

#include "core/settings/globalsettings.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/workstation/posts/workstation.h"
#include "core/records/year/yearflags.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"

namespace kvb {

void RenumCpt40111()
{
    platform::db::Database db = MainDb();
    platform::db::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT * FROM CPT WHERE NCPT LIKE '40111*' AND CLASSE='' ORDER BY NCPT"), platform::db::dbOpenDynaset);
    QString previous;
    QString highest;
    int duplicate = 0;
    for (bool first = true; !rs.Eof(); rs.MoveNext(), first = false) {
        const QString number = platform::CStr(GetField(rs, QStringLiteral("NCPT")));
        if (!first && number == previous)
            duplicate = platform::CLng(rs.Value(u"NUM"));
        previous = number;
        highest = number;
    }
    if (duplicate <= 0)
        return;
    platform::db::Recordset account =
        db.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenDynaset, {duplicate});
    if (!EditRec(account))
        return;
    SetField(account, QStringLiteral("NCPT"), platform::Format(platform::Val(highest) + 1, QStringLiteral("000000")));
    UpdateRec(account, true);
}

void EnsureCpt41417000()
{
    if (Workstation().RentProgFolder.isEmpty() || !Settings().RentLinkOn || !EntryAllowed())
        return;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NCPT LIKE '41417000' AND CLASSE='' ORDER BY NCPT"),
                               platform::db::dbOpenDynaset);
    if (!rs.Eof())
        return;
    AddNewRec(rs);
    SetField(rs, QStringLiteral("NCPT"), QStringLiteral("41417000"));
    SetField(rs, QStringLiteral("CLASSE"), QString());
    SetField(rs, QStringLiteral("LIB"), QStringLiteral("MVT CLIENTS GERANCE A AFFECTER"));
    UpdateRec(rs, true);
}

void DeletePlaceholderCpt()
{
    MainDb().Execute(QStringLiteral("DELETE * FROM CPT WHERE NCPT='000000' AND CLASSE=''"));
}

} // namespace kvb
