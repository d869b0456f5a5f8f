// VB's C* conversion functions and Is* tests on the French workstation.
#include "platform/vb/variant/conversions.h"

#include "platform/vb/dates/dateparts.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/variant/decimal.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/format/format.h"
#include "platform/vb/variant/numberparse.h"

#include <cfloat>
#include <cmath>

namespace platform {

namespace {

// Up to `significant` digits; E notation below 0.0001 or from 10^significant, as VB writes.
QString conversionsNumberText(double value, int significant)
{
    const decimal::Digits d = decimal::FromDouble(value, significant);
    // Returns before the sign is looked at, so zero never prints as "-0".
    if (d.isZero())
        return QStringLiteral("0");
    QString text = d.negative ? QStringLiteral("-") : QString();
    // The exponent counts from a point placed before the first digit, one more than the E notation
    // shows. With 15 digits, 1.5E20 has exponent 21 and prints "1,5E+20"; 0.0001 has exponent -3
    // and is still written out.
    if (d.exponent > significant || d.exponent < -3) {
        text += QChar(d.digits[0]);
        if (d.digits.size() > 1)
            text += u',' + QString::fromLatin1(d.digits.substr(1));
        const int exponent = d.exponent - 1;
        text += QStringLiteral("E%1%2").arg(QChar(exponent < 0 ? u'-' : u'+')).arg(std::abs(exponent), 2, 10, QChar(u'0'));
        return text;
    }
    const std::string whole = decimal::IntegerDigits(d);
    const std::string fraction = decimal::FractionDigits(d, -1);
    text += whole.empty() ? QStringLiteral("0") : QString::fromLatin1(whole);
    if (!fraction.empty())
        text += u',' + QString::fromLatin1(fraction);
    return text;
}

QString conversionsCurrencyText(std::int64_t scaled)
{
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart in the
    // signed type.
    const std::uint64_t magnitude = scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : scaled;
    QString text = scaled < 0 ? QStringLiteral("-") : QString();
    text += QString::number(magnitude / 10000);
    // Padded to four digits before the end zeros go: 500 becomes "0500", then "05", and prints
    // "0,05". Without the padding it would read as 0,5.
    QString fraction = QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QChar(u'0'));
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += u',' + fraction;
    return text;
}

void conversionsNotNull(const Variant& value)
{
    if (value.isNull())
        RaiseVb(err::InvalidUseOfNull);
}

// The number, rounded halves to even, within [low, high]; 6 otherwise.
int conversionsWhole(const Variant& value, double low, double high)
{
    // The range is checked after rounding, so for CByte 255.4 passes as 255 while 255.5 rounds to
    // 256 and raises. 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(CDbl(value));
    // Written as a negated test so that NaN, which fails every comparison, raises too instead of
    // reaching the cast.
    if (!(rounded >= low && rounded <= high))
        RaiseVb(err::Overflow);
    return static_cast<int>(rounded);
}

} // namespace

QString CStr(const Variant& value)
{
    switch (value.type()) {
    case VbType::Empty: return QString();
    case VbType::Null: RaiseVb(err::InvalidUseOfNull);
    case VbType::Boolean: return value.boolValue() ? QStringLiteral("Vrai") : QStringLiteral("Faux");
    case VbType::Byte:
    case VbType::Integer:
    case VbType::Long: return QString::number(static_cast<long long>(value.number()));
    // Seven digits hide the noise of a float widened to double: 0.1 held as a Single prints "0,1",
    // not "0,100000001490116".
    case VbType::Single: return conversionsNumberText(value.number(), 7);
    case VbType::Double: return conversionsNumberText(value.number(), 15);
    case VbType::Currency: return conversionsCurrencyText(value.currencyScaled());
    case VbType::Date: return Format(value);
    case VbType::String: return value.text();
    case VbType::ByteArray: // VB reads the bytes as UTF-16 text
        // Two bytes make one unit; an odd last byte is left out.
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(value.bytes().constData()),
                                  value.bytes().size() / 2);
    }
    return QString();
}

// The common path to a number for the whole and Single conversions, and for CCur, CBool, CDate and
// VbCompare once they have handled their own special types. Null and unreadable texts raise here,
// so those callers need no check of their own after it.
double CDbl(const Variant& value)
{
    conversionsNotNull(value);
    switch (value.type()) {
    case VbType::Empty: return 0;
    case VbType::String:
        if (const auto number = ParseLocaleNumber(value.text()))
            return *number;
        RaiseVb(err::TypeMismatch);
    case VbType::Currency: return static_cast<double>(value.currencyScaled()) / 10000.0;
    case VbType::ByteArray: RaiseVb(err::TypeMismatch);
    default: return value.number();
    }
}

int CLng(const Variant& value)
{
    return conversionsWhole(value, -2147483648.0, 2147483647.0);
}

int CInt(const Variant& value)
{
    return conversionsWhole(value, -32768.0, 32767.0);
}

int CByte(const Variant& value)
{
    return conversionsWhole(value, 0.0, 255.0);
}

float CSng(const Variant& value)
{
    const double number = CDbl(value);
    // Checked on the double, since the cast cannot report a value too large for a float.
    if (std::fabs(number) > FLT_MAX)
        RaiseVb(err::Overflow);
    return static_cast<float>(number);
}

Variant CCur(const Variant& value)
{
    // Returned as it is, because a trip through double could lose the last digits of a large
    // amount.
    if (value.type() == VbType::Currency)
        return value;
    const double number = CDbl(value);
    // The bound is the highest signed 64-bit integer divided by 10000, and the negated test also
    // stops NaN.
    if (!(std::fabs(number) < 922337203685477.5807))
        RaiseVb(err::Overflow);
    // Rounding works on decimal digits, not on the binary double: 1.23456 becomes 1.2346, then
    // 12346 once scaled. llround removes the small binary error the multiplication can leave.
    decimal::Digits d = decimal::FromDouble(number);
    decimal::RoundTo(d, 4, true);
    return Variant::CurrencyScaled(std::llround(decimal::ToDouble(d) * 10000.0));
}

bool CBool(const Variant& value)
{
    conversionsNotNull(value);
    if (!value.isString())
        return CDbl(value) != 0;
    // The words are tried before the number, in French and English, whatever the case and outer
    // blanks; " vrai " and "-1" are true, "0" is false, and a text that is neither word nor number
    // raises.
    const QString text = Trim(value.text());
    for (const char16_t* word : {u"Vrai", u"True"}) {
        if (text.compare(QStringView(word), Qt::CaseInsensitive) == 0)
            return true;
    }
    for (const char16_t* word : {u"Faux", u"False"}) {
        if (text.compare(QStringView(word), Qt::CaseInsensitive) == 0)
            return false;
    }
    if (const auto number = ParseLocaleNumber(text))
        return *number != 0;
    RaiseVb(err::TypeMismatch);
}

Variant CDate(const Variant& value)
{
    conversionsNotNull(value);
    switch (value.type()) {
    case VbType::Date: return value;
    // A text is read only as a date here, with no second try as a serial number.
    case VbType::String:
        if (const auto serial = ParseDateText(value.text()))
            return Variant::Date(*serial);
        RaiseVb(err::TypeMismatch);
    default: {
        // Empty arrives as serial 0, and a byte array raises inside CDbl before the range check.
        const double serial = CDbl(value);
        if (!dateparts::IsValidSerial(serial))
            RaiseVb(err::Overflow);
        return Variant::Date(serial);
    }
    }
}

// False does not mean that CDbl would raise: a Date converts but is not numeric here. For a string
// the two agree, as both use ParseLocaleNumber.
bool IsNumeric(const Variant& value)
{
    switch (value.type()) {
    case VbType::Null:
    case VbType::Date:
    case VbType::ByteArray: return false;
    case VbType::String: return ParseLocaleNumber(value.text()).has_value();
    default: return true;
    }
}

bool IsDate(const Variant& value)
{
    if (value.isDate())
        return true;
    // Numbers are not dates here, although CDate accepts those that are valid serials.
    return value.isString() && ParseDateText(value.text()).has_value();
}

bool IsNull(const Variant& value)
{
    return value.isNull();
}

bool IsEmpty(const Variant& value)
{
    return value.isEmpty();
}

} // namespace platform
