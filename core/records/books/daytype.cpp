/*
 * Derives the type of a day from its closing rows in CLOJ, and copies the final type of each date
 * into rows that lack TYPEJOURNEE2. Both public functions rest on the same search for the last
 * row, which reports -1 for no row; the filling turns that into 0, the query into NotClosed.
 */
#include "core/records/books/daytype.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

#include <QList>

namespace kvb {

namespace {

using platform::Variant;

// The TYPEJOURNEE of the last closing row of the date (by NOECR), -1 when it has none.
int daytypeLastType(const QDate& date, qint32 entryNumber)
{
    QString sql = QStringLiteral("SELECT TOP 1 TYPEJOURNEE FROM CLOJ WHERE [DATE]=?");
    QList<Variant> parameters{Variant(date)};
    // With closings at entries 10 and 25, entryNumber 20 selects the one at 10, and a negative
    // number leaves both in, so 25 wins.
    if (entryNumber >= 0) {
        sql += QStringLiteral(" AND NOECR<=?");
        parameters << Variant::Long(entryNumber);
    }
    // NUM decides between rows closed at the same NOECR, so that the first row is well defined.
    sql += QStringLiteral(" ORDER BY NOECR DESC, NUM DESC");
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    const int type = rs.Eof() ? -1 : int(platform::CLng(GetField(rs, QStringLiteral("TYPEJOURNEE"))));
    rs.Close();
    return type;
}

} // namespace

void FillTypeJournee2()
{
    platform::db::Recordset dates = MainDb().OpenRecordset(
        QStringLiteral("SELECT DISTINCT [DATE] FROM CLOJ WHERE TYPEJOURNEE2 IS NULL"), platform::db::dbOpenSnapshot);
    // The dates are collected and the recordset closed before any update changes the column that
    // the query filters on.
    QList<Variant> pending;
    for (; !dates.Eof(); dates.MoveNext())
        pending << dates.Value(0);
    dates.Close();
    for (const Variant& date : pending) {
        const int type = date.isDate() ? daytypeLastType(platform::DateOfSerial(date.dateSerial()), -1) : -1;
        // Repeating the Null test leaves rows of the same date that already have a type untouched.
        MainDb().Execute(QStringLiteral("UPDATE CLOJ SET TYPEJOURNEE2=? WHERE [DATE]=? AND TYPEJOURNEE2 IS NULL"),
                         {Variant::Integer(qint16(type < 0 ? 0 : type)), date});
    }
}

int GetTypeJournee(const QDate& date, qint32 entryNumber)
{
    // The answer below comes from TYPEJOURNEE, not from the column filled here; asking for a day's
    // type therefore also writes to the database.
    FillTypeJournee2();
    const int type = daytypeLastType(date, entryNumber);
    return type < 0 ? daytype::NotClosed : type;
}

} // namespace kvb
