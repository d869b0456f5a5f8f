// Jet's date functions, through the VB runtime. Dates come in as stored texts read back as
// dates (see jetvalues.h) and go out as stored texts, so they compare with Date/Time fields.
#include "platform/db/jet/jetfunctioncatalog.h"
#include "platform/db/jet/jetvalues.h"

#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"

namespace platform::db {

namespace {

using JetDateArgs = std::vector<Variant>;

Variant jetDateToday(const JetDateArgs&) { return platform::Date(); }
Variant jetDateNow(const JetDateArgs&) { return platform::Now(); }
Variant jetDateYear(const JetDateArgs& a) { return Year(a[0]); }
Variant jetDateMonth(const JetDateArgs& a) { return Month(a[0]); }
Variant jetDateDay(const JetDateArgs& a) { return Day(a[0]); }
Variant jetDateValue(const JetDateArgs& a) { return DateValue(a[0]); }
Variant jetDateSerial(const JetDateArgs& a) { return DateSerial(CLng(a[0]), CLng(a[1]), CLng(a[2])); }
Variant jetDateAdd(const JetDateArgs& a) { return DateAdd(CStr(a[0]), CDbl(a[1]), a[2]); }

Variant jetDateWeekday(const JetDateArgs& a)
{
    return Weekday(a[0], a.size() > 1 ? CLng(a[1]) : vbSunday);
}

// DateDiff(interval, date1, date2 [, first day of week [, first week of year]]).
Variant jetDateDiff(const JetDateArgs& a)
{
    const int firstDay = a.size() > 3 ? CLng(a[3]) : vbSunday;
    const int firstWeek = a.size() > 4 ? CLng(a[4]) : vbFirstJan1;
    return DateDiff(CStr(a[0]), a[1], a[2], firstDay, firstWeek);
}

constexpr JetFunction kJetDateFunctions[] = {
    {"DATE", 0, 0, JetExprKind::Date, JetAnyIn<jetDateToday>, false},
    {"NOW", 0, 0, JetExprKind::Date, JetAnyIn<jetDateNow>, false},
    {"YEAR", 1, 1, JetExprKind::Number, JetNullIn<jetDateYear>},
    {"MONTH", 1, 1, JetExprKind::Number, JetNullIn<jetDateMonth>},
    {"DAY", 1, 1, JetExprKind::Number, JetNullIn<jetDateDay>},
    {"WEEKDAY", 1, 2, JetExprKind::Number, JetNullIn<jetDateWeekday>},
    {"DATEVALUE", 1, 1, JetExprKind::Date, JetNullIn<jetDateValue>},
    {"DATESERIAL", 3, 3, JetExprKind::Date, JetNullIn<jetDateSerial>},
    {"DATEADD", 3, 3, JetExprKind::Date, JetNullIn<jetDateAdd>},
    {"DATEDIFF", 3, 5, JetExprKind::Number, JetNullIn<jetDateDiff>},
};

} // namespace

std::span<const JetFunction> JetDateFunctions()
{
    return kJetDateFunctions;
}

} // namespace platform::db
