#include "accounts/bank/ribhistowrite.h"

#include "accounts/bank/ribhistory.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/users/currentuser.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/format/format.h"

namespace kvb {

void AddRibHistoRow(const QString& table, qint32 num, const platform::db::Recordset& record)
{
    platform::db::Recordset histo =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM RIBHISTO WHERE NUM=0"), platform::db::dbOpenDynaset);
    AddNewRec(histo);
    SetField(histo, QStringLiteral("TABLE"), table);
    SetField(histo, QStringLiteral("NUMCLE"), num);
    SetField(histo, QStringLiteral("BQ_FORMAT"), int(platform::Val(platform::CStr(GetField(record, QStringLiteral("BQ_FORMAT"))))));
    for (const QString& field : RibHistoFields())
        SetField(histo, field, record.Value(field));
    UpdateRec(histo, false);
    histo.Close();
}

QString NewBankStamp()
{
    return CurrentUserRef() + QStringLiteral(" - Le ")
           + platform::Format(platform::CDate(ReadPref(Pref::DateComptable)), QStringLiteral("DD/MM/YYYY"))
           + QStringLiteral(" - ") + platform::Format(platform::Time(), QStringLiteral("hh:mm:ss"));
}

void WriteRibRefAndDate(platform::db::Recordset record)
{
    const QString stamp = platform::CStr(GetField(record, QStringLiteral("BQ_SAISIE")));
    const qsizetype le = stamp.indexOf(QLatin1String("Le"));
    if (le < 0)
        return;
    SetField(record, QStringLiteral("RIB_REF"), stamp.left(3));
    SetField(record, QStringLiteral("RIB_DATE"), stamp.mid(le + 2).trimmed().replace(QStringLiteral(" - "), QStringLiteral(" ")));
}

} // namespace kvb
