#include "platform/vb/variant/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform::decimal {

namespace {

void decimalTrim(Digits& number)
{
    while (!number.digits.empty() && number.digits.back() == '0')
        number.digits.pop_back();
    if (number.digits.empty())
        number.exponent = 0;
}

} // namespace

Digits FromDouble(double value, int significant)
{
    Digits number;
    number.negative = std::signbit(value) && value != 0;
    // Infinities and NaN come back with no digits, just like zero, so a caller that must tell them
    // apart tests the double first.
    if (value == 0 || !std::isfinite(value))
        return number;
    // to_chars rounds exactly as printf's %e does, without parsing a format each time.
    char text[64];
    const std::to_chars_result written =
        std::to_chars(text, text + sizeof text - 1, std::fabs(value), std::chars_format::scientific, significant - 1);
    *written.ptr = '\0';
    const char* p = text;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            number.digits.push_back(*p);
    }
    // Scientific form has one digit before the point and Digits has none, hence the + 1: 1234.5
    // has e+03 and becomes 12345 with exponent 4.
    number.exponent = std::atoi(p + 1) + 1;
    decimalTrim(number);
    return number;
}

void RoundTo(Digits& number, int decimals, bool halvesToEven)
{
    const long long kept = static_cast<long long>(number.exponent) + decimals;
    if (kept >= static_cast<long long>(number.digits.size()))
        return;
    if (kept < 0) {
        number.digits.clear();
        number.exponent = 0;
        return;
    }
    const auto k = static_cast<std::size_t>(kept);
    const char next = number.digits[k];
    const bool beyondHalf = number.digits.size() > k + 1; // digits never end with a zero
    const bool previousOdd = k > 0 && (number.digits[k - 1] - '0') % 2 == 1;
    // 2.675 to 2 decimals is 2675 cut after 267: an exact half behind an odd 7, so it goes up to
    // 2.68; 0.125 stays at 0.12 when halves go to even.
    const bool up = next > '5' || (next == '5' && (beyondHalf || !halvesToEven || previousOdd));
    number.digits.resize(k);
    if (up) {
        std::size_t i = k;
        // A carry runs through the nines: 9.99 to 1 decimal turns 99 into 00, gains a leading 1
        // and one power of ten, and is trimmed to 10.
        while (i > 0 && number.digits[i - 1] == '9')
            number.digits[--i] = '0';
        if (i == 0) {
            number.digits.insert(number.digits.begin(), '1');
            number.exponent += 1;
        } else {
            number.digits[i - 1] += 1;
        }
    }
    decimalTrim(number);
}

double ToDouble(const Digits& number)
{
    if (number.isZero())
        return number.negative ? -0.0 : 0.0;
    const std::string text = "0." + number.digits + "e" + std::to_string(number.exponent);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return number.negative ? -value : value;
}

std::string IntegerDigits(const Digits& number)
{
    if (number.exponent <= 0)
        return {};
    std::string whole = number.digits.substr(0, static_cast<std::size_t>(number.exponent));
    whole.resize(static_cast<std::size_t>(number.exponent), '0');
    return whole;
}

std::string FractionDigits(const Digits& number, int fractionWidth)
{
    std::string fraction;
    if (number.exponent < 0)
        fraction.assign(static_cast<std::size_t>(-number.exponent), '0');
    if (static_cast<long long>(number.digits.size()) > number.exponent)
        fraction += number.digits.substr(static_cast<std::size_t>(std::max(number.exponent, 0)));
    // A shorter width cuts digits without rounding, so RoundTo must come first; a negative width
    // keeps the natural length.
    if (fractionWidth >= 0)
        fraction.resize(static_cast<std::size_t>(fractionWidth), '0');
    return fraction;
}

} // namespace platform::decimal
