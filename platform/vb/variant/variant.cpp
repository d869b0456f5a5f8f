/*
 * Stores a VB value as a kind tag plus the field that kind uses: a double for numbers, Booleans
 * and dates, a text, a byte array, or a scaled integer for Currency. Constructors choose the kind
 * from the C++ type, and the named factories set the kinds that C++ types alone do not select. The
 * date functions at the end convert between Qt dates and serials, counted in days from 30/12/1899.
 */
#include "platform/vb/variant/variant.h"

#include <cmath>

namespace platform {

namespace {
const QDate kDayZero(1899, 12, 30);
}

// True is -1, as in VB, so arithmetic on a Boolean sees -1 and not 1.
Variant::Variant(bool value) : type_(VbType::Boolean), number_(value ? -1 : 0) {}
Variant::Variant(int value) : type_(VbType::Long), number_(value) {}
Variant::Variant(double value) : type_(VbType::Double), number_(value) {}
Variant::Variant(const QString& value) : type_(VbType::String), text_(value) {}
Variant::Variant(const char* value) : type_(VbType::String), text_(QString::fromUtf8(value)) {}
Variant::Variant(const QDate& value) : type_(VbType::Date), number_(DateSerialOf(value)) {}
Variant::Variant(const QDateTime& value) : type_(VbType::Date), number_(DateSerialOf(value)) {}

Variant Variant::Null()
{
    Variant v;
    v.type_ = VbType::Null;
    return v;
}

Variant Variant::Integer(std::int16_t value)
{
    // Built through the int constructor, which tags it Long; the tag is then narrowed while the
    // number stays as it is.
    Variant v(static_cast<int>(value));
    v.type_ = VbType::Integer;
    return v;
}

Variant Variant::Long(std::int32_t value)
{
    return Variant(static_cast<int>(value));
}

Variant Variant::Single(float value)
{
    Variant v(static_cast<double>(value));
    v.type_ = VbType::Single;
    return v;
}

Variant Variant::Double(double value)
{
    return Variant(value);
}

Variant Variant::Byte(std::uint8_t value)
{
    Variant v(static_cast<int>(value));
    v.type_ = VbType::Byte;
    return v;
}

Variant Variant::Currency(double value)
{
    // Scaled to ten-thousandths and rounded to the nearest: 1.23456 is stored as 12346, that is
    // 1.2346.
    return CurrencyScaled(static_cast<std::int64_t>(std::llround(value * 10000.0)));
}

Variant Variant::CurrencyScaled(std::int64_t scaled)
{
    Variant v;
    v.type_ = VbType::Currency;
    // The scaled integer is the exact value; number_ is its nearest double, kept so that number()
    // works alike for all numeric kinds. Both must be set together.
    v.currency_ = scaled;
    v.number_ = static_cast<double>(scaled) / 10000.0;
    return v;
}

Variant Variant::Date(double serial)
{
    Variant v(serial);
    v.type_ = VbType::Date;
    return v;
}

Variant Variant::Bytes(const QByteArray& bytes)
{
    Variant v;
    v.type_ = VbType::ByteArray;
    v.bytes_ = bytes;
    return v;
}

bool Variant::isNumber() const
{
    switch (type_) {
    case VbType::Boolean:
    case VbType::Byte:
    case VbType::Integer:
    case VbType::Long:
    case VbType::Single:
    case VbType::Double:
    case VbType::Currency:
        return true;
    default:
        return false;
    }
}

double Variant::number() const
{
    // A Date is not a number for isNumber but still gives its serial here; texts, Null, Empty and
    // byte arrays give 0 and raise nothing.
    return (isNumber() || type_ == VbType::Date) ? number_ : 0.0;
}

bool Variant::operator==(const Variant& other) const
{
    // Strict equality of kind and content, not VB's "=": Long 1 differs from Double 1, and Null
    // equals Null. VbCompare is the one that follows VB.
    if (type_ != other.type_)
        return false;
    switch (type_) {
    case VbType::Empty:
    case VbType::Null:
        return true;
    case VbType::String:
        return text_ == other.text_;
    case VbType::ByteArray:
        return bytes_ == other.bytes_;
    case VbType::Currency:
        // Compared on the scaled integers, since two large amounts may share the same rounded
        // double.
        return currency_ == other.currency_;
    default:
        return number_ == other.number_;
    }
}

double DateSerialOf(const QDate& date)
{
    // Days before day zero are negative: 29/12/1899 gives -1 and 31/12/2020 gives 44196.
    return static_cast<double>(kDayZero.daysTo(date));
}

double DateSerialOf(const QDateTime& dateTime)
{
    const double day = DateSerialOf(dateTime.date());
    const double fraction = dateTime.time().msecsSinceStartOfDay() / 86400000.0;
    // Before day zero VB keeps the time as a positive fraction beyond the negative day.
    return day < 0 ? day - fraction : day + fraction;
}

QDate DateOfSerial(double serial)
{
    // Truncated, not floored: -1.25 belongs to day -1, and floor would put it on day -2.
    return kDayZero.addDays(static_cast<qint64>(std::trunc(serial)));
}

QDateTime DateTimeOfSerial(double serial)
{
    const double whole = std::trunc(serial);
    // The absolute value undoes the negative form written by DateSerialOf: -1.25 gives 0.25, so
    // 06:00 on 29/12/1899.
    const double fraction = std::fabs(serial - whole);
    const int msecs = static_cast<int>(std::llround(fraction * 86400000.0)) % 86400000;
    return QDateTime(DateOfSerial(serial), QTime::fromMSecsSinceStartOfDay(msecs));
}

} // namespace platform
