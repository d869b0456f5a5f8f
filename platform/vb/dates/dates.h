// VB's date functions. Dates are Variants of kind Date (day serials from 30/12/1899, the time
// as the fraction). A date argument may also be a number (a serial) or a text the French
// workstation reads as a date (ParseDateText); anything else raises 13.
//
// Functions that give a date give a Variant and pass Null through; functions that give a
// number give an int and raise 94 on Null (the system always stores those results in numbers,
// where VB raises the same error).
#pragma once

#include "platform/vb/variant/variant.h"

#include <QStringView>
#include <optional>

namespace platform {

enum VbDayOfWeek : int {
    vbUseSystemDayOfWeek = 0, // Monday on the French workstation
    vbSunday = 1,
    vbMonday = 2,
    vbTuesday = 3,
    vbWednesday = 4,
    vbThursday = 5,
    vbFriday = 6,
    vbSaturday = 7,
};

enum VbFirstWeekOfYear : int {
    vbUseSystem = 0, // the week holding four days of January, on the French workstation
    vbFirstJan1 = 1,
    vbFirstFourDays = 2,
    vbFirstFullWeek = 3,
};

// Intervals "yyyy", "q", "m", "y", "d", "w", "ww", "h", "n", "s" (any case); another raises 5,
// as does a result outside the years 100 to 9999. The number is truncated to a whole count;
// months are added with the day cut to the month's last day (31/01 + 1 month = 28 or 29/02).
Variant DateAdd(const QString& interval, double number, const Variant& date);
// Counts the interval's boundaries crossed from date1 to date2 (negative when date2 is earlier).
int DateDiff(const QString& interval, const Variant& date1, const Variant& date2,
             int firstDayOfWeek = vbSunday, int firstWeekOfYear = vbFirstJan1);
int DatePart(const QString& interval, const Variant& date, int firstDayOfWeek = vbSunday,
             int firstWeekOfYear = vbFirstJan1);

// Months and days out of range carry over: DateSerial(2020, 13, 1) is 01/01/2021,
// DateSerial(2020, 3, 0) is 29/02/2020. Years 0-99 read 1930-2029 as the workstation does.
Variant DateSerial(int year, int month, int day);
// The date part of a date or of a text read as one.
Variant DateValue(const Variant& date);

// 1 to 7 from firstDayOfWeek (by default 1 is Sunday).
int Weekday(const Variant& date, int firstDayOfWeek = vbSunday);
int Year(const Variant& date);
int Month(const Variant& date);
int Day(const Variant& date);
// Times are taken to the nearest second.
int Hour(const Variant& date);
int Minute(const Variant& date);
int Second(const Variant& date);

Variant Now();
// Today, time 00:00:00 (VB's Date; the name does not clash with Variant::Date).
Variant Date();
// The time of day, on day zero.
Variant Time();

// French names in lower case: "janvier".."décembre" ("janv.", "févr.", "mars"... abbreviated).
QString MonthName(int month, bool abbreviate = false);
// "lundi".."dimanche" ("lun."...). As VB, weekday 1 is the system's first day (Monday) unless
// firstDayOfWeek says otherwise, so WeekdayName(Weekday(d)) needs vbSunday.
QString WeekdayName(int weekday, bool abbreviate = false, int firstDayOfWeek = vbUseSystemDayOfWeek);

// A text read as a date the way the French workstation reads it (CDate, IsDate, DateValue):
// day/month/year with "/", "-", "." or blanks ("31/12/2020", "31-12-20", "1.2.2020"), year
// first when it has 3 or 4 digits ("2020-12-31"), day and month alone for the current year,
// French month names ("3 janvier 2022", "janv. 2022"; a day name is passed over), an optional
// time "10:05[:00]" (alone it gives a time on day zero). Two-digit years read 1930-2029. A month/day order is taken
// when day/month is not a date but month/day is, as Windows does. The serial, or nothing.
std::optional<double> ParseDateText(QStringView text);

} // namespace platform
