#include "schema/rebuild/movementdates.h"

#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"

namespace kvb {

platform::Variant MovementDate(const platform::Variant& date)
{
    if (!platform::IsDate(date))
        return platform::Variant::Null();
    const platform::Variant value = platform::CDate(date);
    return value == platform::DateSerial(1901, 1, 1) ? platform::Variant::Null() : value;
}

platform::Variant LabelOrLineDate(const QString& label, const platform::Variant& lineDate)
{
    if (label.startsWith(QLatin1String("R*"))) {
        const platform::Variant written(label.mid(2, 10));
        if (platform::IsDate(written))
            return written;
    }
    return lineDate;
}

} // namespace kvb
