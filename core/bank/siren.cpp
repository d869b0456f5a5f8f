#include "core/bank/siren.h"

#include "platform/vb/conversions.h"
#include "platform/vb/format.h"

namespace kvb {

bool IsSirenValid(const platform::Variant& value)
{
    if (!platform::IsNumeric(value))
        return false;
    const QString digits = platform::Format(value, QStringLiteral("000000000"));
    if (digits.size() != 9 || digits == QLatin1String("000000000"))
        return false;
    int sum = 0;
    for (int position = 1; position <= 9; ++position) {
        int digit = digits.at(position - 1).digitValue();
        // A sign or a decimal separator left by the format is no SIREN.
        if (digit < 0)
            return false;
        if (position % 2 == 0) {
            digit *= 2;
            if (digit >= 10)
                digit -= 9;
        }
        sum += digit;
    }
    return sum % 10 == 0;
}

} // namespace kvb
