#include "rents/data/lotvacancy.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/workdate.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

#include <QDate>

namespace kvb {

namespace {

QDate lotvacancyDate(const platform::Variant& value)
{
    return platform::IsDate(value) ? platform::DateOfSerial(platform::CDate(value).dateSerial()) : QDate();
}

} // namespace

bool IsLotVacant(qint32 lotNum, QString& text)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT BAIL.NOBAIL, BAIL.DTENTREE, BAIL.DTFIN, CPT.LIB FROM (BAIL INNER JOIN BAIL_LOT ON "
                       "BAIL_LOT.NUMBAIL=BAIL.NUM) LEFT JOIN CPT ON CPT.NUM=BAIL.NUMLOC WHERE BAIL_LOT.NUMLOT=? "
                       "ORDER BY BAIL.DTENTREE"),
        platform::db::dbOpenSnapshot, {lotNum});
    QDate latest(1900, 1, 1);
    bool found = false;
    QDate end;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDate entry = lotvacancyDate(rs.Value(1));
        if (!entry.isValid() || entry <= latest)
            continue;
        latest = entry;
        found = true;
        text = RowText(rs, "NOBAIL") + QStringLiteral(" - ") + RowText(rs, "LIB");
        end = lotvacancyDate(rs.Value(2));
    }
    rs.Close();
    if (!found) {
        text = QStringLiteral("VACANT");
        return true;
    }
    if (!end.isValid())
        return false;
    const QDate freed = end.addDays(1);
    if (freed > lotvacancyDate(GetWorkDate())) {
        text = QStringLiteral("VACANT LE ") + freed.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") + text;
        return false;
    }
    text = QStringLiteral("VACANT - ") + text;
    return true;
}

} // namespace kvb
