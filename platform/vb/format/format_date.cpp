// Format of dates and times, with the French names of days and months.
#include "platform/vb/dates/dateparts.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/format/formatting.h"

#include <vector>

namespace platform::formatting {

namespace {

// The kinds ending in 2 print two digits, zero-padded; Year4 prints the year as it is.
enum class FormatDateKind {
    Literal, Day, Day2, DayShortName, DayName, ShortDate, LongDate, Weekday, WeekOfYear,
    Month, Month2, MonthShortName, MonthName, Minute, Minute2, Quarter, DayOfYear, Year2, Year4,
    Hour, Hour2, Second, Second2, LongTime, General,
};

struct FormatDateToken {
    FormatDateKind kind;
    QString text; // Literal
};

// The token for a run of `count` copies of letter, and how many letters it takes.
std::pair<FormatDateKind, int> formatDateLetters(char16_t letter, int count)
{
    using K = FormatDateKind;
    // Needs a count of at least 1, as the tables are indexed by taken - 1. A run longer than the
    // longest form is only partly taken and the caller reads the rest again: "yyy" is a two-digit
    // year followed by the day of the year, and seven "d" are the long date followed by the day.
    switch (letter) {
    case u'd': {
        static constexpr K days[] = {K::Day, K::Day2, K::DayShortName, K::DayName, K::ShortDate, K::LongDate};
        const int taken = std::min(count, 6);
        return {days[taken - 1], taken};
    }
    case u'w': return count >= 2 ? std::pair{K::WeekOfYear, 2} : std::pair{K::Weekday, 1};
    case u'm': {
        static constexpr K months[] = {K::Month, K::Month2, K::MonthShortName, K::MonthName};
        const int taken = std::min(count, 4);
        return {months[taken - 1], taken};
    }
    case u'q': return {K::Quarter, 1};
    case u'y':
        if (count >= 4)
            return {K::Year4, 4};
        return count >= 2 ? std::pair{K::Year2, 2} : std::pair{K::DayOfYear, 1};
    case u'h': return count >= 2 ? std::pair{K::Hour2, 2} : std::pair{K::Hour, 1};
    case u'n': return count >= 2 ? std::pair{K::Minute2, 2} : std::pair{K::Minute, 1};
    case u's': return count >= 2 ? std::pair{K::Second2, 2} : std::pair{K::Second, 1};
    // Fewer than five "t" print as they stand.
    case u't': return count >= 5 ? std::pair{K::LongTime, 5} : std::pair{K::Literal, count};
    case u'c': return {K::General, 1};
    default: return {K::Literal, count};
    }
}

bool formatDateIsHour(FormatDateKind k)
{
    return k == FormatDateKind::Hour || k == FormatDateKind::Hour2;
}

bool formatDateIsSecond(FormatDateKind k)
{
    return k == FormatDateKind::Second || k == FormatDateKind::Second2;
}

// Works in two passes: the first cuts the format into tokens, the second turns months into
// minutes, which needs the neighbours on both sides to be known.
std::vector<FormatDateToken> formatDateTokens(QStringView format)
{
    std::vector<FormatDateToken> tokens;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        if (c == u'"') {
            const qsizetype close = format.indexOf(u'"', i + 1);
            // A quotation left open runs to the end of the format.
            const qsizetype end = close < 0 ? format.size() : close;
            tokens.push_back({FormatDateKind::Literal, format.sliced(i + 1, end - i - 1).toString()});
            i = end + 1;
            continue;
        }
        if (c == u'\\') {
            // A backslash at the very end prints nothing.
            if (i + 1 < format.size())
                tokens.push_back({FormatDateKind::Literal, QString(format[i + 1])});
            i += 2;
            continue;
        }
        const char16_t letter = c.toLower().unicode();
        int count = 1;
        while (i + count < format.size() && format[i + count].toLower() == letter)
            ++count;
        const auto [kind, taken] = formatDateLetters(letter, count);
        // Letters are compared in lower case, but literal text is cut from the format itself and
        // so keeps its capitals.
        tokens.push_back({kind, kind == FormatDateKind::Literal ? format.sliced(i, taken).toString() : QString()});
        i += taken;
    }
    // "m" and "mm" are minutes right after an hour or right before seconds.
    int previous = -1; // index of the last non-literal token
    // Literals are stepped over, so the ":" in "hh:mm" does not part the minutes from their hour.
    // In "dd/mm hh:mm:ss" the first "mm" lies between a day and an hour and stays a month; the
    // second follows an hour and becomes minutes.
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        FormatDateToken& t = tokens[k];
        if (t.kind == FormatDateKind::Literal)
            continue;
        if (t.kind == FormatDateKind::Month || t.kind == FormatDateKind::Month2) {
            bool minute = previous >= 0 && formatDateIsHour(tokens[static_cast<std::size_t>(previous)].kind);
            // Looks no further than the next token that is not a literal: "mm:ss" gives minutes,
            // "mm/yyyy ss" a month.
            for (std::size_t n = k + 1; !minute && n < tokens.size(); ++n) {
                if (tokens[n].kind != FormatDateKind::Literal) {
                    minute = formatDateIsSecond(tokens[n].kind);
                    break;
                }
            }
            if (minute)
                t.kind = t.kind == FormatDateKind::Month ? FormatDateKind::Minute : FormatDateKind::Minute2;
        }
        previous = static_cast<int>(k);
    }
    return tokens;
}

// Pads but does not cut, which is why the two-digit year is reduced modulo 100 before it comes
// here.
QString formatDateTwo(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
}

} // namespace

// Splits the serial once and prints each token from its parts. The composite kinds (ddddd, dddddd,
// ttttt, c) call back into this function with formats that hold no composite themselves, so the
// recursion stops there; keep it so when changing those formats. Format's own path checks the
// serial's range in formatDate first.
QString FormatDate(double serial, QStringView format)
{
    const dateparts::Parts p = dateparts::Split(serial);
    const QDate& d = p.date;
    QString out;
    for (const FormatDateToken& t : formatDateTokens(format)) {
        using K = FormatDateKind;
        switch (t.kind) {
        case K::Literal: out += t.text; break;
        case K::Day: out += QString::number(d.day()); break;
        case K::Day2: out += formatDateTwo(d.day()); break;
        // QDate numbers the days from Monday as 1 to Sunday as 7, hence vbMonday: without it the
        // names would depend on WeekdayName's default first day.
        case K::DayShortName: out += WeekdayName(d.dayOfWeek(), true, vbMonday); break;
        case K::DayName: out += WeekdayName(d.dayOfWeek(), false, vbMonday); break;
        case K::ShortDate: out += FormatDate(serial, u"dd/mm/yyyy"); break;
        case K::LongDate: out += FormatDate(serial, u"dddd d mmmm yyyy"); break;
        case K::Weekday: out += QString::number(dateparts::WeekdayOf(d, vbSunday)); break;
        // DatePart's defaults apply: weeks start on Sunday and the first one holds 1 January.
        case K::WeekOfYear: out += QString::number(DatePart(QStringLiteral("ww"), Variant::Date(serial))); break;
        case K::Month: out += QString::number(d.month()); break;
        case K::Month2: out += formatDateTwo(d.month()); break;
        case K::MonthShortName: out += MonthName(d.month(), true); break;
        case K::MonthName: out += MonthName(d.month()); break;
        case K::Minute: out += QString::number(p.minute); break;
        case K::Minute2: out += formatDateTwo(p.minute); break;
        // The division drops the remainder: August gives 7 / 3 + 1 = 3.
        case K::Quarter: out += QString::number((d.month() - 1) / 3 + 1); break;
        case K::DayOfYear: out += QString::number(d.dayOfYear()); break;
        case K::Year2: out += formatDateTwo(d.year() % 100); break;
        case K::Year4: out += QString::number(d.year()); break;
        case K::Hour: out += QString::number(p.hour); break;
        case K::Hour2: out += formatDateTwo(p.hour); break;
        case K::Second: out += QString::number(p.second); break;
        case K::Second2: out += formatDateTwo(p.second); break;
        case K::LongTime: out += FormatDate(serial, u"hh:nn:ss"); break;
        case K::General: out += GeneralDate(serial); break;
        }
    }
    return out;
}

// Leaves out the part that says nothing: 44564.5 gives "03/01/2022 12:00:00", 44564 only the date
// and 0.5 only "12:00:00". The choice rests on the split parts, so it agrees with the hours,
// minutes and seconds printed.
QString GeneralDate(double serial)
{
    const dateparts::Parts p = dateparts::Split(serial);
    // Day zero stands for a time without a date. Serial 0 has neither part and prints "00:00:00".
    const bool hasDate = p.date != QDate(1899, 12, 30);
    const bool hasTime = p.hour != 0 || p.minute != 0 || p.second != 0;
    if (hasDate && hasTime)
        return FormatDate(serial, u"dd/mm/yyyy hh:nn:ss");
    return FormatDate(serial, hasDate ? u"dd/mm/yyyy" : u"hh:nn:ss");
}

} // namespace platform::formatting
