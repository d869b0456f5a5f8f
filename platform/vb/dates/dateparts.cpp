#include "platform/vb/dates/dateparts.h"

#include "platform/vb/variant/variant.h"

#include <cmath>

namespace platform::dateparts {

namespace {
constexpr double kDatepartsMinSerial = -657434.0;             // 01/01/0100
constexpr double kDatepartsMaxSerial = 2958465.0 + 86399.0 / 86400.0; // 31/12/9999 23:59:59
constexpr double kDatepartsSecondsPerDay = 86400.0;
} // namespace

bool IsValidSerial(double serial)
{
    // Half a second of slack: a serial that rounds to the last second is still a date.
    const double slack = 0.5 / kDatepartsSecondsPerDay;
    return std::isfinite(serial) && serial >= kDatepartsMinSerial - 1 + slack
        && serial <= kDatepartsMaxSerial + slack;
}

double LinearOf(double serial)
{
    const double day = std::trunc(serial);
    return day + std::fabs(serial - day);
}

double SerialOf(double linear)
{
    const double day = std::floor(linear);
    const double fraction = linear - day;
    return day < 0 ? day - fraction : day + fraction;
}

Parts Split(double serial)
{
    const double linear = LinearOf(serial);
    double day = std::floor(linear);
    auto seconds = static_cast<long long>(std::llround((linear - day) * kDatepartsSecondsPerDay));
    if (seconds >= 86400) {
        day += 1;
        seconds -= 86400;
    }
    const int s = static_cast<int>(seconds);
    return {DateOfSerial(day), s / 3600, s / 60 % 60, s % 60};
}

double SerialOf(const QDate& date, int hour, int minute, int second)
{
    const double day = DateSerialOf(date);
    return SerialOf(day + (hour * 3600 + minute * 60 + second) / kDatepartsSecondsPerDay);
}

int WindowYear(int year)
{
    if (year < 0 || year > 99)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

int WeekdayOf(const QDate& date, int firstDayOfWeek)
{
    if (firstDayOfWeek == 0)
        firstDayOfWeek = 2; // Monday
    const int sundayBased = date.dayOfWeek() % 7 + 1; // Sunday 1 .. Saturday 7
    return (sundayBased - firstDayOfWeek + 7) % 7 + 1;
}

} // namespace platform::dateparts
