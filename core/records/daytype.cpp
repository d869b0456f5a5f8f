/*
 * Finds the type of a day by reading its CLOJ rows in NOECR order and keeping the last value. The
 * search returns an empty optional when the date has no row, which lets each caller choose its own
 * default.
 */
#include "core/records/daytype.h"

#include "core/records/maindb.h"
#include "core/records/records.h"
#include "platform/db/recordset.h"
#include "platform/vb/conversions.h"

#include <optional>

namespace kvb {

namespace {

// The TYPEJOURNEE of the last closing row of the date; none when the date has no row.
std::optional<int> daytypeLastType(const platform::Variant& date)
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT TYPEJOURNEE FROM CLOJ WHERE DATE=? ORDER BY NOECR"), 0, {date});
    std::optional<int> type;
    while (!rs.Eof()) {
        const platform::Variant value = GetField(rs, QStringLiteral("TYPEJOURNEE"));
        // Each pass overwrites the previous value, so rows holding 0 then 1 yield 1. The ascending
        // order of the query is what makes the final value that of the last closing.
        type = int(platform::Val(platform::CStr(value)));
        rs.MoveNext();
    }
    rs.Close();
    return type;
}

} // namespace

void FillTypeJournee2()
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CLOJ WHERE TYPEJOURNEE2=null ORDER BY DATE,NOECR"));
    while (!rs.Eof()) {
        const int type = daytypeLastType(GetField(rs, QStringLiteral("DATE"))).value_or(0);
        EditRec(rs);
        SetField(rs, QStringLiteral("TYPEJOURNEE2"), type);
        UpdateRec(rs, false);
        rs.MoveNext();
    }
    rs.Close();
}

int GetTypeJournee(const QDate& date, int /*entryNumber*/)
{
    FillTypeJournee2();
    // A date without rows gives 2, which stays distinct from a recorded type of 0.
    return daytypeLastType(platform::Variant(date)).value_or(2);
}

} // namespace kvb
