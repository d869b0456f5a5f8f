#include "core/records/recordset/auditrow.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/users/currentuser.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"

namespace kvb {

void AddModifParamRow(const QString& label, const QString& oldValue, const QString& newValue, int kind,
                      platform::db::Database db)
{
    if (db.isNothing())
        db = MainDb();
    // The accounting date, not the clock; a year whose date is not yet set (the first start, a new
    // year, a repair before the date is written) dates the change of the day it is made.
    const QString accountingDate = ReadPref(Pref::DateComptable, db);
    const platform::Variant date = accountingDate.trimmed().isEmpty() ? platform::Date() : platform::CDate(accountingDate);
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("MODIFPARAM"), platform::db::dbOpenDynaset,
                                                        platform::db::dbAppendOnly);
    AddNewRec(rs);
    SetField(rs, QStringLiteral("VAR"), label);
    SetField(rs, QStringLiteral("OLDVAL"), oldValue);
    SetField(rs, QStringLiteral("NEWVAL"), newValue);
    SetField(rs, QStringLiteral("DATE"), date);
    SetField(rs, QStringLiteral("USERREF"), CurrentUserRef());
    SetField(rs, QStringLiteral("TYPEMODIF"), kind);
    UpdateRec(rs, true);
    rs.Close();
}

} // namespace kvb
