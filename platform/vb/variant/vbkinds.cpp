#include "platform/vb/variant/vbkinds.h"

namespace platform::vbkinds {

Variant Whole(double value, VbType kind)
{
    if (kind == VbType::Byte && value >= 0 && value <= 255)
        return Variant::Byte(static_cast<std::uint8_t>(value));
    if (kind != VbType::Long && value >= -32768 && value <= 32767)
        return Variant::Integer(static_cast<std::int16_t>(value));
    if (value >= -2147483648.0 && value <= 2147483647.0)
        return Variant::Long(static_cast<std::int32_t>(value));
    return Variant(value);
}

int Rank(const Variant& value)
{
    switch (value.type()) {
    case VbType::Byte: return kByte;
    case VbType::Empty:
    case VbType::Boolean:
    case VbType::Integer: return kInteger;
    case VbType::Long: return kLong;
    case VbType::Single: return kSingle;
    case VbType::Currency: return kCurrency;
    default: return kDouble;
    }
}

} // namespace platform::vbkinds
