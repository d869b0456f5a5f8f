#include "rents/data/rentdates.h"

#include "platform/vb/conversions.h"

namespace kvb {

QDate RentDateOf(const platform::Variant& value)
{
    if (!platform::IsDate(value))
        return {};
    return platform::DateOfSerial(platform::CDate(value).dateSerial());
}

QString RentDateText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace kvb
