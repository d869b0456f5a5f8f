#include "accounts/fiscalyear/fiscalyeardates.h"

#include "core/amounts/dates.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

bool CompleteDateCompta(QString& text)
{
    return CompleteDate(text, platform::Variant(ReadPref(Pref::DateComptable)));
}

QDate GetDebutExercice()
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT TOP 1 DATE FROM ECR WHERE NOECR=1 ORDER BY DATE DESC"));
    const platform::Variant date = rs.Eof() ? platform::Variant() : GetField(rs, QStringLiteral("DATE"));
    rs.Close();
    if (platform::IsDate(date))
        return platform::DateOfSerial(platform::CDate(date).dateSerial());
    const int year = platform::Right(ReadPref(Pref::DateComptable), 4).toInt();
    return QDate(year, 1, 1);
}

} // namespace kvb
