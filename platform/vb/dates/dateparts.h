// Calendar arithmetic on day serials shared by the date functions, date parsing and Format.
#pragma once

#include <QDate>

namespace platform::dateparts {

// 01/01/0100 00:00:00 and 31/12/9999 23:59:59, the range of VB dates.
bool IsValidSerial(double serial);

// Before day zero a serial keeps its time as a positive fraction beyond the negative day
// (-1.25 is 29/12/1899 06:00); the linear value counts time forward (-0.75), so arithmetic
// on it is plain.
double LinearOf(double serial);
double SerialOf(double linear);

struct Parts {
    QDate date;
    int hour;
    int minute;
    int second;
};
// Rounded to the nearest second, as VB shows times.
Parts Split(double serial);
double SerialOf(const QDate& date, int hour = 0, int minute = 0, int second = 0);

// A year below 100 read through the workstation's window: 0-29 in the 2000s, 30-99 in the 1900s.
int WindowYear(int year);

// 1 to 7, 1 being firstDayOfWeek (0 is the French system's, Monday).
int WeekdayOf(const QDate& date, int firstDayOfWeek);

} // namespace platform::dateparts
