// VB's Fix, Int, Abs, Sgn and Round.
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/decimal.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/variant/vbkinds.h"

#include <cmath>

namespace platform {

namespace {

// Applies f to the number held, keeping VB's kind of result (Abs(-32768) is a Long).
template <class F>
Variant vbmathMap(const Variant& value, F f)
{
    switch (value.type()) {
    case VbType::Null: return Variant::Null();
    case VbType::Empty: return vbkinds::Whole(f(0.0), VbType::Integer);
    case VbType::Boolean: return vbkinds::Whole(f(value.number()), VbType::Integer);
    case VbType::Byte:
    case VbType::Integer:
    case VbType::Long: return vbkinds::Whole(f(value.number()), value.type());
    case VbType::Single: return Variant::Single(static_cast<float>(f(value.number())));
    case VbType::Currency: return Variant::CurrencyScaled(std::llround(f(CDbl(value)) * 10000.0));
    case VbType::Date: return Variant::Date(f(value.dateSerial()));
    case VbType::Double:
    case VbType::String:
    case VbType::ByteArray: break; // CDbl reads the text, refuses bytes
    }
    return Variant(f(CDbl(value)));
}

} // namespace

double Fix(double number)
{
    return std::trunc(number);
}

Variant Fix(const Variant& number)
{
    return vbmathMap(number, [](double x) { return std::trunc(x); });
}

double Int(double number)
{
    return std::floor(number);
}

Variant Int(const Variant& number)
{
    return vbmathMap(number, [](double x) { return std::floor(x); });
}

double Abs(double number)
{
    return std::fabs(number);
}

Variant Abs(const Variant& number)
{
    return vbmathMap(number, [](double x) { return std::fabs(x); });
}

int Sgn(double number)
{
    return (number > 0) - (number < 0);
}

int Sgn(const Variant& number)
{
    if (number.isNull())
        RaiseVb(err::InvalidUseOfNull);
    return Sgn(CDbl(number));
}

double Round(double number, int decimals)
{
    if (decimals < 0)
        RaiseVb(err::InvalidProcedureCall);
    decimal::Digits d = decimal::FromDouble(number);
    decimal::RoundTo(d, decimals, true);
    return decimal::ToDouble(d);
}

Variant Round(const Variant& number, int decimals)
{
    if (decimals < 0)
        RaiseVb(err::InvalidProcedureCall);
    return vbmathMap(number, [decimals](double x) { return Round(x, decimals); });
}

} // namespace platform
