#include "rents/data/rentdates.h"

#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"

#include <optional>

namespace kvb {

QDate RentDateOf(const platform::Variant& value)
{
    // A text is read once, not asked whether it is a date and then read again.
    if (value.isString()) {
        const std::optional<double> serial = platform::ParseDateText(value.text());
        return serial ? platform::DateOfSerial(*serial) : QDate();
    }
    if (!platform::IsDate(value))
        return {};
    return platform::DateOfSerial(platform::CDate(value).dateSerial());
}

QString RentDateText(const QDate& date)
{
    if (!date.isValid())
        return QString();
    // Every lot and call date goes by here: the digits written out, without the locale's formatting.
    const int year = date.year();
    if (year < 1000 || year > 9999)
        return date.toString(QStringLiteral("dd/MM/yyyy"));
    const auto digit = [](int value) { return char16_t(u'0' + value % 10); };
    const char16_t text[10] = {digit(date.day() / 10), digit(date.day()),     u'/',
                               digit(date.month() / 10), digit(date.month()), u'/',
                               digit(year / 1000),     digit(year / 100),     digit(year / 10), digit(year)};
    return QString(reinterpret_cast<const QChar*>(text), 10);
}

} // namespace kvb
